/*
 * Fills the result panel when the fusion's data event arrives. The listener is registered on
 * creation, and LoadData then writes every field from the item in the event, so nothing is kept
 * between two fusions.
 */
#include "progression/fuse_screen/item_after_fuse_panel.h"

#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/progression_analytics.h"

namespace Scripts {

void ItemAfterFusePanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("rarityTextBg", rarityTextBg);
  fields.Required("itemName", itemName);
  fields.Required("itemRarityText", itemRarityText);
  fields.Required("itemStatsText", itemStatsText);
  fields.Required("itemAfterFuseSlot", itemAfterFuseSlot);
  fields.Required("oldMaxLevelText", oldMaxLevelText);
  fields.Required("newMaxLevelText", newMaxLevelText);
  fields.Required("oldAttackText", oldAttackText);
  fields.Required("newAttackText", newAttackText);
}

void ItemAfterFusePanel::OnCreate() {
  PubSubManager::RegisterListener<ItemAfterFusePanelLoadDataEvent>({this, &ItemAfterFusePanel::LoadData}, true);
}

// The state before the fusion is not sent but worked out: the same item name and level, one rarity
// lower. A result whose rarity has the value 3 is compared with the settings for 2. This needs the
// rarities to be numbered in rising order without gaps, and a result above the lowest one.
void ItemAfterFusePanel::LoadData(const ItemAfterFusePanelLoadDataEvent& data) {
  ReportPopup("merge_items", "item_after_fuse", "fuse_panel");
  const ItemInInventory& result = data.ItemInInventory;
  const ItemReviewData after = InventoryManager::GetWeaponSettings(result);
  const ItemReviewData before = InventoryManager::GetWeaponSettings(
      result.ItemName, ItemRarityType(int(result.RarityName) - 1), result.LevelIndex);

  itemAfterFuseSlot->SetItemToSlot(after);
  itemName->SetText(result.ItemName);
  itemRarityText->SetText(std::string(engine::EnumName(result.RarityName)));
  rarityTextBg->SetColor(InventoryManager::GetRarityColorByType(result.RarityName));
  // The cap comes from the rarity and the stat from the whole item, so both pairs show what the
  // rarity alone has changed.
  oldMaxLevelText->SetText(std::to_string(before.Rarity->maxItemLevel));
  newMaxLevelText->SetText(std::to_string(after.Rarity->maxItemLevel));
  oldAttackText->SetText(std::to_string(before.Stat()));
  newAttackText->SetText(std::to_string(after.Stat()));
  itemStatsText->SetText(BonusLines(result.Bonuses));
}

}  // namespace Scripts
