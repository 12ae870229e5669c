/*
 * Prepares saved games by driving the game's own managers inside a launch, and by writing some
 * keys straight into the save file. A profile writer starts the session, changes the inventory and
 * currencies through their static managers, and quits, which leaves the next launch open on the
 * result. The rich profile runs the strong one first and then needs a launch of its own.
 */
#include "playtest/player/profiles.h"

#include "core/currency/game_currency_manager.h"
#include "core/currency/premium_currency_manager.h"
#include "engine/storage/save_file.h"
#include "playtest/skip_tutorials.h"
#include "progression/account/game_level_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "world/locations/location_manager.h"

namespace playtest {
namespace {

using engine::SaveFile;
using Scripts::InventoryManager;

constexpr std::string_view kStrongItems[] = {"Scout Rifle", "Steel Blade", "Knight Plate", "Ruby Ring", "Star Ring"};
constexpr auto kStrongRarity = Scripts::ItemRarityType::Legendary;

}  // namespace

void Wear(std::string_view itemName, Scripts::ItemRarityType rarity, int levelIndex) {
  const auto wanted = InventoryManager::GetWeaponSettings(itemName, rarity, levelIndex);
  if (!wanted.EquipmentSettings) throw Failure("there is no item '" + std::string(itemName) + "'");
  InventoryManager::AddItemToInventory(wanted);
  // The first entry with this name, rarity and level is put on; with duplicates that may be an
  // older copy than the one just added.
  const auto& bag = InventoryManager::ItemsInInventory();
  InventoryManager::EquipItem(*std::ranges::find_if(bag, [&](const Scripts::ItemInInventory& item) {
    return item.ItemName == itemName && item.RarityName == rarity && item.LevelIndex == levelIndex;
  }));
}

void SwapRangedWeapon(Session& session, std::string_view itemName) {
  session.Start();
  const auto worn = InventoryManager::GetLastEquippedItemByItemType(Scripts::EquipmentType::RangeWeapon);
  // The new weapon takes over the old one's rarity and level, so a swap changes the kind of weapon
  // and not its strength tier. If that weapon is already worn, the launch is still used up.
  if (worn.EquipmentSettings->equipmentName != itemName) Wear(itemName, worn.Rarity->rarityName, worn.LevelIndex);
  session.Quit();
}

void WriteStrongProfile(Session& session) {
  SkipTutorials();
  session.Start();

  // Level indices start at 0, so a maximum level of 30 gives index 29.
  const int topLevel = InventoryManager::ItemsRaritySettings().Find(kStrongRarity)->maxItemLevel - 1;
  for (const std::string_view item : kStrongItems) Wear(item, kStrongRarity, topLevel);

  // The count itself is stored, not an index: with 5 locations both keys hold 5, whereas
  // `PreselectLocation` would store 4 for the last.
  const int locations = int(Scripts::LocationManager::AllLocations().size());
  SaveFile::Save("HARDMODEOPEN", true);
  SaveFile::Save("LULL", locations);
  SaveFile::Save("LastUnlockedLocation_HardMode", locations);
  session.Quit();
}

void WriteRichProfile(Session& session) {
  constexpr int kCoins = 300'000;
  constexpr int kAccountLevels = 20;
  constexpr int kGems = 8000;
  constexpr int kMaterials = 200;
  WriteStrongProfile(session);
  // `WriteStrongProfile` ended with a quit, so its launch is gone and a new one has to start
  // before the managers are used.
  session.Start();
  Scripts::GameCurrencyManager::Add(kCoins);
  Scripts::PremiumCurrencyManager::Add(kGems);
  // Stops before `Coins`, which are added above as a currency.
  for (int type = 0; type < int(Scripts::MaterialType::Coins); ++type) {
    InventoryManager::AddMaterial(Scripts::MaterialType(type), kMaterials);
  }
  for (int level = 0; level < kAccountLevels; ++level) Scripts::GameLevelManager::LevelUp();
  InventoryManager::ClearInventory();
  for (const std::string_view name : kStrongItems) {
    const auto item = InventoryManager::GetWeaponSettings(name, Scripts::ItemRarityType::Common, 0);
    // The `<=` gives one copy more than a fusion takes: if it takes 3, there are 4 of each item.
    for (int copy = 0; copy <= InventoryManager::kItemsInFusion; ++copy) InventoryManager::AddItemToInventory(item);
  }
  session.Quit();
}

void PreselectLocation(int location) {
  SaveFile::Save("LSLI", location - 1);
  SaveFile::Save("LastSelectedLocationIndex_HardMode", location - 1);
}

}  // namespace playtest
