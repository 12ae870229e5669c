/*
 * Prices an item for dismantling and carries the deal out. A load event fills the panel and stores
 * the item, its worth and the overview panel behind it; the button then passes on those stored
 * values. The event must therefore arrive before the button is used.
 */
#include "progression/item_panels/divide_item_preview_panel.h"

#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "engine/math/numbers.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/progression_analytics.h"
#include "screens/currency/coin_or_gem_animation_event.h"

namespace Scripts {

void DivideItemPreviewPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("divideItemSlot", divideItemSlot);
  fields.Required("coinsCountText", coinsCountText);
  fields.Required("scrollsCountText", scrollsCountText);
  fields.Required("scrollTypeIcon", scrollTypeIcon);
  fields.Action("DivideItem", this, &DivideItemPreviewPanel::DivideItem);
}

void DivideItemPreviewPanel::OnCreate() {
  PubSubManager::RegisterListener<LoadDataDividePreviewPanelEvent>({this, &DivideItemPreviewPanel::LoadData}, true);
}

void DivideItemPreviewPanel::LoadData(const LoadDataDividePreviewPanelEvent& data) {
  ReportPopup("click_on_divide_item_button", "divide_item", "item_preview_panel");
  weaponPreviewPanel = data.WeaponPreviewPanel;
  itemInInventory = data.ItemInInventory;
  itemInInventory.LevelIndex = data.LevelIndex;
  // Worked out once and kept, so DivideItem hands over the same amounts that the texts show.
  coins = InventoryManager::GetItemValueCoins(data.LevelIndex, itemInInventory.RarityName);
  scrolls = InventoryManager::GetItemValueScrolls(data.LevelIndex, itemInInventory.RarityName);

  divideItemSlot->SetItemToSlot(InventoryManager::GetWeaponSettings(itemInInventory));
  scrollTypeIcon->SetSprite(InventoryManager::GetMaterialSettingsEquipmentType(itemInInventory.ItemType).previewIcon);
  coinsCountText->SetText("x" + engine::ToText(coins));
  scrollsCountText->SetText("x" + std::to_string(scrolls));
}

void DivideItemPreviewPanel::DivideItem() {
  // The inventory changes before UpdateInventory goes out, so listeners that redraw on it see the
  // new state. Both panels close because the item they show is gone.
  InventoryManager::DivideItem(itemInInventory, coins, scrolls);
  HidePanel();
  weaponPreviewPanel->HidePanel();
  PubSubManager::Publish<UpdateInventory>();
  PubSubManager::Publish(CoinOrGemAnimationEvent{.IsCoin = true});
}

}  // namespace Scripts
