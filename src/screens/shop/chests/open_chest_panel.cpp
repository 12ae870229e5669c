/*
 * Shows the result of an opening and the terms of the next one. LoadData fills the panel once for
 * each opening, while OnFrame keeps choosing between the free and the paid button as the timer
 * runs. OpenAgain hands the choice back to Chests by event, so nothing is charged or granted here.
 */
#include "screens/shop/chests/open_chest_panel.h"

#include "core/events/pub_sub_manager.h"
#include "core/ui/price_color.h"
#include "engine/assets/fields.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/progression_analytics.h"
#include "screens/currency/gem_price.h"
#include "screens/shop/global_shop_manager.h"

namespace Scripts {

void OpenChestPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("itemName", itemName);
  fields.Required("itemRarityText", itemRarityText);
  fields.Required("description", description);
  fields.Required("buttonText", buttonText);
  fields.Required("crystalIconChest", crystalIconChest);
  fields.Required("keyForChest1Icon", keyForChest1Icon);
  fields.Required("keyForChest2Icon", keyForChest2Icon);
  fields.Required("rvChestButton", rvChestButton);
  fields.Required("adsChestButton", adsChestButton);
  fields.Required("itemAfterOpenChest", itemAfterOpenChest);
  fields.Required("chestImage", chestImage);
  fields.Required("chestSprites", chestSprites);
  fields.Required("rays", rays);
  fields.Action("OpenAgain", this, &OpenChestPanel::OpenAgain);
}

void OpenChestPanel::OnCreate() {
  PubSubManager::RegisterListener<LoadOpenChestPanelEvent>({this, &OpenChestPanel::LoadData}, true);
}

void OpenChestPanel::OnFrame() {
  // Kept as well as shown, so that OpenAgain sends the choice that the visible button stood for.
  // If the wait ends while the panel is open, the next frame turns the paid offer into the free
  // one.
  isRewardedAdAvailable = GlobalShopManager::IsFree(chestIndex);
  adsChestButton->SetActive(isRewardedAdAvailable);
  rvChestButton->SetActive(!isRewardedAdAvailable);
}

void OpenChestPanel::LoadData(const LoadOpenChestPanelEvent& data) {
  chestIndex = data.ChestIndex;
  // The sprites must follow the order of TimedChest; at() throws if the chest has none.
  chestImage->SetSprite(chestSprites.at(int(chestIndex)));
  ShowItem(data.ItemData);

  const bool hasKey = data.IndexTypeIcon == ChestPayment::Key;
  const bool isDaily = chestIndex == TimedChest::Daily;
  buttonText->SetText(data.ButtonText);
  // A held key counts as being able to pay, even when the gems would not cover the price.
  buttonText->SetColor(Palvanteer::PriceColor(hasKey || CanAffordGems(data.Price)));
  // One of the three icons is on at a time: the crystal without a key, otherwise the key that
  // belongs to this chest.
  crystalIconChest->SetActive(!hasKey);
  keyForChest1Icon->SetActive(hasKey && isDaily);
  keyForChest2Icon->SetActive(hasKey && !isDaily);
  if (hasKey && isDaily) ReportPopup("buying_golden_chest", "golden_chest", "shop");
  if (hasKey && !isDaily) ReportPopup("buying_diamond_chest", "diamond_chest", "shop");
}

// The item must have both its Rarity and its EquipmentSettings, which are dereferenced without a
// check.
void OpenChestPanel::ShowItem(const ItemReviewData& item) {
  const engine::Color color = InventoryManager::GetRarityColorByType(item.Rarity->rarityName);
  itemAfterOpenChest->SetItemToSlot(item);
  itemName->SetText(item.EquipmentSettings->equipmentName);
  itemName->SetColor(color);
  itemRarityText->SetText(std::string(engine::EnumName(item.Rarity->rarityName)));
  itemRarityText->SetColor(color);
  description->SetText(item.EquipmentSettings->equipmentDescriptionText);
  rays->SetColor(color);
}

void OpenChestPanel::OpenAgain() {
  // Hidden before the event goes out, because the new opening shows this same panel again and a
  // later HidePanel would close the new result.
  HidePanel();
  PubSubManager::Publish(OpenChestPanelOnButtonClickEvent{chestIndex, isRewardedAdAvailable});
}

}  // namespace Scripts
