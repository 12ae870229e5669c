#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/items/item_review_data.h"

namespace Scripts {

/// The face of an item wherever one is shown: its picture in its rarity's frame, two small badges and its level.
/// Its object extends the template UI/Items/Face, whose parts it finds by name.
class ItemView : public engine::Component {
 public:
  void SetItemToSlot(const ItemReviewData& itemData);
  /// Leaves only the frame for what is no item.
  void ShowNothing();
  /// Something that is no item, in the plain frame.
  void ShowPicture(const engine::Ref<engine::Sprite>& picture);

  /// Empty unless it shows an item.
  const ItemReviewData& Item() const { return item; }
  engine::Text& LevelText() const;

  void Describe(engine::Fields& fields) override;

 private:
  engine::Object& Part(std::string_view name) const;
  engine::Image& ImageOf(std::string_view name) const { return Part(name).Require<engine::Image>(); }

  engine::Ref<engine::Sprite> plainFrame;

  ItemReviewData item;
};

}  // namespace Scripts
