/*
 * Supplies the launch setup and the shorthand that the progression tests share, as a template so
 * that it fits both the rules fixture and the whole game. The helpers are static and act on the
 * managers' global state, so the game must have been started before they are used.
 */
#pragma once

#include "framework/global_context.h"
#include "game/game_test.h"
#include "progression/inventory/inventory_manager.h"

namespace Scripts {

/// A test of a player's first launch, without the debug build's gifts.
template <class Base>
class WithoutGifts : public Base {
 protected:
  engine::Setup MakeSetup() override {
    engine::Setup setup = Base::MakeSetup();
    // Only this flag changes, and the rest of the base setup is kept.
    setup.isDevelopmentBuild = false;
    return setup;
  }

  static void Give(std::string_view name, ItemRarityType rarity = ItemRarityType::Common, int level = 0) {
    InventoryManager::AddItemToInventory(InventoryManager::GetWeaponSettings(name, rarity, level));
  }
  static void Wear(std::string_view name, ItemRarityType rarity = ItemRarityType::Common, int level = 0) {
    Give(name, rarity, level);
    // Relies on a new item being appended, so the last one in the bag is the one just given.
    InventoryManager::EquipItem(InventoryManager::ItemsInInventory().back());
  }

  /// Each as "Ruby Ring Great 2", with its level index.
  static std::vector<std::string> Names(const std::vector<ItemInInventory>& items) {
    std::vector<std::string> names;
    for (const ItemInInventory& item : items) {
      names.push_back(item.ItemName + " " + std::string(engine::EnumName(item.RarityName)) + " " +
                      std::to_string(item.LevelIndex));
    }
    return names;
  }
  static std::vector<std::string> Bag() { return Names(InventoryManager::ItemsInInventory()); }
  static std::vector<std::string> Worn(EquipmentType type) {
    std::vector<ItemInInventory> worn = InventoryManager::LastEquippedItems();
    // The list is a copy, so erasing from it leaves the worn items alone.
    std::erase_if(worn, [&](const ItemInInventory& item) { return item.ItemType != type; });
    return Names(worn);
  }

  static void Configure(const std::string& table, const std::string& row) {
    // The table must already exist, because at() throws for an unknown name.
    Brimsel::GlobalContext::Flight().FlightData().at(table).AddData(row);
  }
};

using ProgressionTest = WithoutGifts<testing::RulesTest>;

}  // namespace Scripts
