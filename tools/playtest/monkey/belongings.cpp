/*
 * Reads the player's holdings from the game's managers into one value that can be compared, summed
 * and printed. `Now` fills it, and `ToText` and `ItemWorth` work on that copy alone, so they go on
 * describing the same moment after the game has moved on.
 */
#include "playtest/monkey/belongings.h"

#include <fmt/core.h>

#include "core/currency/game_currency_manager.h"
#include "core/currency/premium_currency_manager.h"
#include "hero/run/player_level_manager.h"
#include "progression/energy/game_energy_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "screens/shop/global_shop_manager.h"

namespace playtest {

using Scripts::InventoryManager;

Belongings Belongings::Now() {
  using enum Scripts::MaterialType;
  const auto held = &InventoryManager::GetMaterialsCountMaterialType;
  Belongings now{.amounts = {{"coins", Scripts::GameCurrencyManager::CurrencyAmount()},
                             {"gems", Scripts::PremiumCurrencyManager::PremiumCurrencyAmount()},
                             {"daily keys", Scripts::GlobalShopManager::Keys(Scripts::TimedChest::Daily)},
                             {"weekly keys", Scripts::GlobalShopManager::Keys(Scripts::TimedChest::Weekly)},
                             {"revives", Scripts::PlayerLevelManager::CollectedRevivesCount()},
                             {"ranged scrolls", held(ScrollsForRangeWeapon)},
                             {"melee scrolls", held(ScrollsForMeleeWeapon)},
                             {"armor scrolls", held(ScrollsForArmor)},
                             {"ring scrolls", held(ScrollsForRing)},
                             {"crystals", held(Crystals)}},
                 .energy = Scripts::GameEnergyManager::EnergyCount()};
  // Both lists are counted, so an item that moves from one to the other leaves the totals alone.
  for (const auto* list : {&InventoryManager::ItemsInInventory(), &InventoryManager::LastEquippedItems()}) {
    for (const Scripts::ItemInInventory& item : *list) {
      // An item of rarity index 2 stands for `kItemsInFusion` squared, which would be 9 if three
      // items made a fusion. std::pow gives a floating-point value, so it is rounded rather than
      // cut. Items of one name add up.
      now.items[item.ItemName] += int(std::lround(std::pow(InventoryManager::kItemsInFusion, int(item.RarityName))));
      now.itemLevels += item.LevelIndex;
    }
  }
  return now;
}

std::string Belongings::ToText() const {
  std::string text;
  // std::map iterates in key order, so the order in which items were found does not show in the
  // text.
  for (const auto& [name, amount] : amounts) text += fmt::format("{} {}, ", name, amount);
  for (const auto& [name, worth] : items) text += fmt::format("{} {}, ", name, worth);
  return text + fmt::format("item levels {}", itemLevels);
}

int Belongings::ItemWorth() const {
  int sum = 0;
  for (const auto& [name, worth] : items) sum += worth;
  return sum;
}

}  // namespace playtest
