/*
 * Prices, raises and dismantles items by their level, counted from 0. Row n of the price table is
 * the cost of the step from level n to n + 1, with coins in x and scrolls in y; a level without a
 * row makes the lookup throw. Raising takes only scrolls here, while dismantling pays out both and
 * removes the item from the bag.
 */
#include <cmath>

#include "core/currency/game_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "engine/math/numbers.h"
#include "progression/inventory/inventory_state.h"

namespace Scripts {
namespace {

constexpr int kCommonCoins = 500;
constexpr int kCommonScrolls = 2;

engine::Vec2 PriceOf(int levelIndex) {
  return InventoryState::Get().itemLevelUpgradeSettings->priceSettings.at(levelIndex);
}

/// How many common items were fused into one of that rarity.
int CommonItemsIn(ItemRarityType rarity) {
  // Rounding matters because pow works in floating point, and a result just under 9 would be cut
  // to 8. Rarity value 2 gives 3 * 3 = 9.
  return int(std::lround(std::pow(InventoryManager::kItemsInFusion, int(rarity))));
}

}  // namespace

int InventoryManager::ItemLevelCount() {
  return int(InventoryState::Get().itemLevelUpgradeSettings->priceSettings.size());
}

float InventoryManager::GetCurrentCoinPrice(int levelIndex) { return PriceOf(levelIndex).x; }

int InventoryManager::GetCurrentScrollsPrice(int levelIndex) { return engine::TruncateToInt(PriceOf(levelIndex).y); }

void InventoryManager::ItemLevelUp(const ItemInInventory& itemInInventory, EquipmentType equipmentType,
                                   int scrollsCount) {
  InventoryState& self = InventoryState::Get();
  // CanEquip tells where the item lies: true means the bag, by SlotIndex, and false means worn,
  // where EquipmentSlotIndex picks the ring.
  if (itemInInventory.CanEquip) {
    ++self.itemsInInventory.at(itemInInventory.SlotIndex).LevelIndex;
    ResetItemIndexes();
  } else if (ItemInInventory* worn = self.FindEquipped(equipmentType, itemInInventory.EquipmentSlotIndex)) {
    ++worn->LevelIndex;
    PubSubManager::Publish(ChangeEquipmentEvent{*worn});
    self.SaveEquipped();
  }
  AddScrollsByType(-scrollsCount, equipmentType);
}

float InventoryManager::GetItemValueCoins(int levelIndex, ItemRarityType rarity) {
  // For rarity value 1 and level 2 this is 500 * 3 = 1500, plus the coins of rows 0 and 1.
  float coins = float(kCommonCoins * CommonItemsIn(rarity));
  for (int level = 0; level < levelIndex; ++level) coins += GetCurrentCoinPrice(level);
  return coins;
}

int InventoryManager::GetItemValueScrolls(int levelIndex, ItemRarityType rarity) {
  int scrolls = kCommonScrolls * CommonItemsIn(rarity);
  for (int level = 0; level < levelIndex; ++level) scrolls += GetCurrentScrollsPrice(level);
  return scrolls;
}

void InventoryManager::DivideItem(const ItemInInventory& itemInInventory, float coins, int scrolls) {
  GameCurrencyManager::Add(coins);
  AddScrollsByType(scrolls, itemInInventory.ItemType);
  // This comes last because the record may be a reference into the bag, and its type is still read
  // above.
  RemoveItemFromInventory(itemInInventory);
}

const Palvanteer::UpgradeSettings& InventoryManager::ItemLevelSettings() {
  return *InventoryState::Get().itemLevelSettings;
}

float InventoryManager::GetBonusValue(int levelIndex) { return ItemLevelSettings().GetValueByLevelIndex(levelIndex); }

}  // namespace Scripts
