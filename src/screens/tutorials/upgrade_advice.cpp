/*
 * Finds the first item in a bag that has a level left to gain and whose price in scrolls and coins
 * the player can pay.
 */
#include "screens/tutorials/upgrade_advice.h"

#include "core/currency/game_currency_manager.h"
#include "progression/equipment_screen/item_view.h"
#include "progression/inventory/inventory_manager.h"

namespace Scripts {

bool CanAffordUpgrade(EquipmentType type, int levelIndex) {
  return InventoryManager::GetMaterialsCountEquipmentType(type) >=
             InventoryManager::GetCurrentScrollsPrice(levelIndex) &&
         InventoryManager::GetCurrentCoinPrice(levelIndex) <= GameCurrencyManager::CurrencyAmount();
}

engine::Object* FindUpgradableCell(const engine::Object& bag) {
  for (const ItemView* cell : bag.GetAllInChildren<ItemView>()) {
    const ItemReviewData& item = cell->Item();
    // Levels count from 0: with a maxItemLevel of 10, an item at index 9 is at its top. Settings
    // are tested first, so a cell without them is passed over before its rarity is read.
    const bool canRise = item.EquipmentSettings && item.LevelIndex + 1 < item.Rarity->maxItemLevel;
    if (canRise && CanAffordUpgrade(item.EquipmentSettings->equipmentType, item.LevelIndex)) return &cell->Owner();
  }
  return nullptr;
}

}  // namespace Scripts
