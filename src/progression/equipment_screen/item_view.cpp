/*
 * Fills the named parts of an item's face. Both the item view and the empty view start from
 * `ShowPicture`, which clears the item and resets the frame and marks.
 */
#include "progression/equipment_screen/item_view.h"

#include <stdexcept>

#include "engine/assets/fields.h"

namespace Scripts {

void ItemView::Describe(engine::Fields& fields) { fields.Required("plainFrame", plainFrame); }

void ItemView::SetItemToSlot(const ItemReviewData& itemData) {
  // Has to come first, as it empties `item` and hides the marks. For the same reason `itemData`
  // must not be this view's own `Item()`.
  ShowPicture(itemData.EquipmentSettings->equipmentIcon);
  item = itemData;
  ImageOf("Frame").SetSprite(item.Rarity->raritySprite);
  ImageOf("Rarity").SetSprite(item.Rarity->rarityIconSprite);
  ImageOf("Kind").SetSprite(item.EquipmentSettings->equipmentTypeIcon);
  // Levels count from 0, so index 4 reads "Lv.5".
  LevelText().SetText("Lv." + std::to_string(item.LevelIndex + 1));
  Part("Marks").SetActive(true);
}

void ItemView::ShowNothing() { ShowPicture({}); }

void ItemView::ShowPicture(const engine::Ref<engine::Sprite>& picture) {
  item = {};
  ImageOf("Picture").SetSprite(picture);
  ImageOf("Picture").SetEnabled(bool(picture));
  ImageOf("Frame").SetSprite(plainFrame);
  Part("Marks").SetActive(false);
}

engine::Text& ItemView::LevelText() const { return Part("Level/Label").Require<engine::Text>(); }

engine::Object& ItemView::Part(std::string_view name) const {
  if (engine::Object* part = Owner().Find(name)) return *part;
  // The path in the message tells which object lacks the part.
  throw std::runtime_error(Owner().Path() + " has no " + std::string(name));
}

}  // namespace Scripts
