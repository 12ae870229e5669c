/*
 * Shows one item and lets the player equip, upgrade or dismantle it. Opening the panel copies the
 * item into itemFromInventory, and the actions work on that copy, so its level has to follow each
 * upgrade. An upgrade takes two steps: the scrolls are checked, then a payment request is given
 * Upgrade as its callback, which applies the level and redraws the panel. Dismantling is handed to
 * another panel, which closes this one when it is done.
 */
#include "progression/item_panels/weapon_preview_panel.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "core/ui/ui_manager.h"
#include "engine/assets/fields.h"
#include "engine/math/numbers.h"
#include "progression/equipment_screen/equipment_slot.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/item_panels/divide_item_preview_panel.h"
#include "progression/item_panels/item_stat_text.h"
#include "progression/progression_analytics.h"

namespace Scripts {

void WeaponPreviewPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("itemView", itemView);
  fields.Required("weaponNameText", weaponNameText);
  fields.Required("weaponRarityText", weaponRarityText);
  fields.Required("weaponRarityTextHolder", weaponRarityTextHolder);
  fields.Required("weaponDescriptionText", weaponDescriptionText);
  fields.Required("weaponAttackValueText", weaponAttackValueText);
  fields.Required("equipButton", equipButton);
  fields.Required("divideButton", divideButton);
  fields.Required("upgradeButton", upgradeButton);
  fields.Required("materialIcon", materialIcon);
  fields.Required("currentLevelText", currentLevelText);
  fields.Required("upgradeCoinPriceText", upgradeCoinPriceText);
  fields.Required("upgradeMaterialText", upgradeMaterialText);
  fields("upgradeSound", upgradeSound);
  fields.Required("upgradeMotion", upgradeMotion);
  fields.Action("EquipWeapon", this, &WeaponPreviewPanel::EquipWeapon);
  fields.Action("UpgradeInGame", this, &WeaponPreviewPanel::UpgradeInGame);
  fields.Action("OpenDividePreviewPanel", this, &WeaponPreviewPanel::OpenDividePreviewPanel);
  fields.Action("ClosePanel", this, &WeaponPreviewPanel::ClosePanel);
}

void WeaponPreviewPanel::SetPanel(const std::any& subData) {
  UIPanel::SetPanel(subData);
  // The cast throws std::bad_any_cast for any other type. The reference points into subData, so
  // the panel makes its own copy.
  SetWeaponForPreview(std::any_cast<const ItemInInventory&>(subData));
  ReportPopup("button", "item", "button");
}

void WeaponPreviewPanel::SetWeaponForPreview(const ItemInInventory& itemInInventory) {
  const ItemReviewData item = InventoryManager::GetWeaponSettings(itemInInventory);
  const EquipmentSettings& definition = *item.EquipmentSettings;
  itemFromInventory = itemInInventory;
  // Kind and index come from the definition, not from the stored entry. ScrollsHeld counts by this
  // kind, so it must be set before UpdatePreviewData runs.
  itemFromInventory.ItemType = definition.equipmentType;
  itemFromInventory.ItemIndex = definition.weaponIndex;

  equipButton->SetActive(itemInInventory.CanEquip);
  divideButton->SetActive(itemInInventory.CanEquip);
  weaponNameText->SetText(definition.equipmentName);
  weaponRarityText->SetText(std::string(engine::EnumName(itemInInventory.RarityName)));
  weaponRarityTextHolder->SetColor(item.Rarity->rarityColor);
  weaponDescriptionText->SetText(definition.equipmentDescriptionText);
  materialIcon->SetSprite(InventoryManager::GetMaterialSettingsEquipmentType(definition.equipmentType).previewIcon);
  UpdatePreviewData();
}

void WeaponPreviewPanel::UpdatePreviewData() {
  const ItemReviewData item = InventoryManager::GetWeaponSettings(itemFromInventory);
  const int shownLevel = item.LevelIndex + 1;
  itemView->SetItemToSlot(item);
  itemView->LevelText().SetText(fmt::format("Lvl.{}", shownLevel));
  currentLevelText->SetText(fmt::format("Level: {}/{}", shownLevel, item.Rarity->maxItemLevel));
  weaponAttackValueText->SetText(ItemStatText(item));

  const float coinPrice = InventoryManager::GetCurrentCoinPrice(item.LevelIndex);
  const int scrollPrice = InventoryManager::GetCurrentScrollsPrice(item.LevelIndex);
  upgradeCoinPriceText->SetText(engine::ToText(coinPrice));
  upgradeCoinPriceText->SetColor(CoinPriceColor(coinPrice));
  // Holding 3 of 5 scrolls shows a red 3/5, while 5/5 is white: the same limit that UpgradeInGame
  // applies.
  upgradeMaterialText->SetText(fmt::format("Upgrade Material: <color={}>{}/{}</color>",
                                           ScrollsHeld() < scrollPrice ? "red" : "white", ScrollsHeld(), scrollPrice));
  // The shown level is one above the index. With a cap of 10, index 8 shows 9 and keeps the
  // button; index 9 shows 10 and hides it.
  upgradeButton->SetActive(shownLevel < item.Rarity->maxItemLevel);
}

int WeaponPreviewPanel::ScrollsHeld() const {
  return InventoryManager::GetMaterialsCountEquipmentType(itemFromInventory.ItemType);
}

void WeaponPreviewPanel::EquipWeapon() {
  ItemInInventory item = itemFromInventory;
  // Marks the copy as worn before either branch hands it on; itemFromInventory keeps its own flag.
  item.CanEquip = false;
  // When every ring place is taken, the player has to choose which ring to replace. Below that
  // count EquipItem gets the item directly.
  if (InventoryManager::GetLastEquippedItemsByItemType(item.ItemType).size() == InventoryManager::kRingSlots) {
    PubSubManager::Publish(ChooseEquipSlotEvent{item.ItemType, item});
  } else {
    InventoryManager::EquipItem(item);
  }
  HidePanel();
  InventoryManager::ItemsWereSeen();
}

void WeaponPreviewPanel::UpgradeInGame() {
  const int level = itemFromInventory.LevelIndex;
  // Scrolls are checked before a payment is requested, so a lack of them costs no coins.
  if (ScrollsHeld() < InventoryManager::GetCurrentScrollsPrice(level)) {
    return UIManager::ShowFloatingText("Not enough scrolls");
  }
  Payment::Request(InventoryManager::GetCurrentCoinPrice(level), {this, &WeaponPreviewPanel::Upgrade});
}

// The order matters: the price, the report and ItemLevelUp all use the old level, and only then
// does the copy move on. From index 4, the scroll price is that of index 4, and the panel then
// shows Lvl.6. Raising the index earlier would charge for the next level.
void WeaponPreviewPanel::Upgrade(const Payment& payment) {
  const int scrollPrice = InventoryManager::GetCurrentScrollsPrice(itemFromInventory.LevelIndex);
  PubSubManager::Publish(ItemUpgradeReport("item_upgrade", itemView->Item(), payment, scrollPrice));
  payment.TakeCoins();
  InventoryManager::ItemLevelUp(itemFromInventory, itemFromInventory.ItemType, scrollPrice);
  ++itemFromInventory.LevelIndex;
  UpdatePreviewData();
  AudioManager::PlaySfx(upgradeSound);
  upgradeMotion->Restart();
}

void WeaponPreviewPanel::OpenDividePreviewPanel() {
  // The panel is shown first, because its content arrives with the event that follows. Passing
  // this panel along lets the other one close it.
  PubSubManager::Publish(ShowPanelEvent{PanelsType::DivideItemPreviewPanel});
  PubSubManager::Publish(LoadDataDividePreviewPanelEvent{itemFromInventory, itemFromInventory.LevelIndex, this});
}

// Upgrade publishes no inventory update itself, so one goes out when the panel closes.
void WeaponPreviewPanel::ClosePanel() {
  PubSubManager::Publish<UpdateInventory>();
  HidePanel();
}

}  // namespace Scripts
