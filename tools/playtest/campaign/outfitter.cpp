/*
 * Decides from the inventory's data what to fuse, wear, dismantle and upgrade, and carries it out
 * by tapping the equipment page. The helpers above the methods only choose; the methods loop,
 * asking again after every change, because each action alters the bag, the purse or what is worn.
 * Places in the bag count from zero in the data and from one in the driver's paths, hence the
 * added one.
 */
#include "playtest/campaign/outfitter.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/currency/game_currency_manager.h"
#include "progression/account/game_level_manager.h"
#include "progression/heroes/hero_leveling_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/items/level_price_settings.h"

namespace playtest {
namespace {

using Scripts::EquipmentType;
using Scripts::GameCurrencyManager;
using Scripts::HeroLevelingManager;
using Scripts::InventoryManager;
using Scripts::ItemInInventory;
using Scripts::ItemReviewData;

// One place on the hero. The index tells apart places that share a type, so the second ring is
// entry 1 of the worn rings.
struct Slot {
  const char* path;
  EquipmentType type;
  std::size_t index = 0;

  ItemReviewData Worn() const {
    const auto worn = InventoryManager::GetLastEquippedItemsByItemType(type);
    // An empty place gives a default value, which the callers recognise by its missing Rarity.
    return index < worn.size() ? worn[index] : ItemReviewData{};
  }
};

constexpr Slot kSlots[] = {
    {"Ranged Slot", EquipmentType::RangeWeapon},  {"Armor Slot", EquipmentType::ChestPlate},
    {"Melee Slot", EquipmentType::MeleeWeapon},   {"First Ring Slot", EquipmentType::Ring},
    {"Second Ring Slot", EquipmentType::Ring, 1},
};

template <class Condition>
const ItemInInventory* FindInBag(Condition condition) {
  // The result points into the bag itself, so it must be looked up again once the bag has changed.
  const auto& bag = InventoryManager::ItemsInInventory();
  const auto found = std::ranges::find_if(bag, condition);
  return found != bag.end() ? &*found : nullptr;
}

const ItemInInventory* BetterFor(const Slot& slot) {
  const ItemReviewData worn = slot.Worn();
  return FindInBag([&](const ItemInInventory& item) {
    // Anything beats an empty place. Otherwise the rarity must be strictly higher: an equal one
    // would be swapped back and forth without end.
    return item.ItemType == slot.type && (!worn.Rarity || item.RarityName > worn.Rarity->rarityName);
  });
}

/// Places in the fuse list, the highest level first since the result keeps it. Empty when nothing can be fused.
std::vector<int> NextFusion() {
  std::vector<ItemInInventory> items = InventoryManager::ItemsInInventoryFuse();
  // These are copies, and each keeps its SlotIndex, so sorting does not lose its place on the
  // page. Items of equal level stay in their order.
  std::ranges::stable_sort(items, std::greater{}, &ItemInInventory::LevelIndex);
  for (const ItemInInventory& first : items) {
    if (first.RarityName == Scripts::ItemRarityType::Legendary) continue;
    std::vector<int> picks;
    // The item itself is among its matches. If three make a fusion, like items of levels 1, 5, 2
    // and 0 give the places of 5, 2 and 1. With too few matches, the next item is tried.
    for (const ItemInInventory& item : items) {
      if (item.IsLike(first)) picks.push_back(item.SlotIndex);
      if (picks.size() == InventoryManager::kItemsInFusion) return picks;
    }
  }
  return {};
}

bool CanUpgrade(const Slot& slot) {
  const ItemReviewData worn = slot.Worn();
  // Levels count from zero, so with a maximum of 20 the last upgrade goes from index 18 to 19. The
  // rarity is checked first, since an empty place has none to read.
  return worn.Rarity && worn.LevelIndex + 1 < worn.Rarity->maxItemLevel &&
         InventoryManager::GetCurrentCoinPrice(worn.LevelIndex) <= GameCurrencyManager::CurrencyAmount() &&
         InventoryManager::GetCurrentScrollsPrice(worn.LevelIndex) <=
             InventoryManager::GetMaterialsCountEquipmentType(slot.type);
}

const Slot* CheapestUpgrade() {
  const Slot* cheapest = nullptr;
  for (const Slot& slot : kSlots) {
    // Compares levels, not prices, and on a tie the earlier place in kSlots wins.
    if (CanUpgrade(slot) && (!cheapest || slot.Worn().LevelIndex < cheapest->Worn().LevelIndex)) cheapest = &slot;
  }
  return cheapest;
}

bool CanRaiseHero() {
  const int level = HeroLevelingManager::GetHeroLevel(HeroLevelingManager::SelectedHero());
  const auto& prices = HeroLevelingManager::HeroLevelUpgradeSettings().priceSettings;
  // The test against the size must stand before the prices are read, because a hero at the top
  // level has no entry there. In a price, x is coins and y is crystals.
  return level < Scripts::GameLevelManager::CurrentGameLevel() && level < std::ssize(prices) &&
         prices[level].x <= GameCurrencyManager::CurrencyAmount() &&
         prices[level].y <= float(HeroLevelingManager::CrystalsCount());
}

}  // namespace

void Outfitter::FuseAll() {
  if (!InventoryManager::FuseIsReady()) return;
  driver.TapWhenFree("Open Fuse");
  // The picks are worked out afresh after each fusion, as the places found before no longer hold.
  for (auto picks = NextFusion(); !picks.empty(); picks = NextFusion()) {
    for (const int pick : picks) driver.Tap(fmt::format("Fuse Cell#{}", pick + 1));
    driver.TapWhenFree("Fuse/Confirm");
    driver.TapWhenFree("After Fuse/Continue");
  }
  driver.TapWhenFree("Fuse/Back");
}

void Outfitter::WearTheBest() {
  for (const Slot& slot : kSlots) {
    while (const ItemInInventory* better = BetterFor(slot)) {
      // Read before the item is put on. With two rings worn already, the game has to be told which
      // one gives way, and the tap on the slot answers that.
      const bool mustChoose =
          slot.type == EquipmentType::Ring && InventoryManager::GetLastEquippedItemsByItemType(slot.type).size() > 1;
      OpenInBag(*better);
      driver.TapWhenFree("Item Overview/Equip");
      if (mustChoose) driver.TapWhenFree(slot.path);
    }
  }
  // Runs once every place has its best item, so nothing that might still be worn is taken apart.
  DismantleLevelled();
}

void Outfitter::DismantleLevelled() {
  // Takes every item in the bag that has a level, whether or not it was worn before.
  while (const ItemInInventory* item = FindInBag([](const ItemInInventory& each) { return each.LevelIndex > 0; })) {
    OpenInBag(*item);
    driver.TapWhenFree("Item Overview/Dismantle");
    driver.TapWhenFree("Dialogs/Dismantle/Confirm");
  }
}

void Outfitter::OpenInBag(const ItemInInventory& item) {
  driver.TapWhenFree(fmt::format("Items/Bag Cell#{}", item.SlotIndex + 1));
}

void Outfitter::UpgradeWorn() {
  while (const Slot* slot = CheapestUpgrade()) {
    const int level = slot->Worn().LevelIndex;
    driver.TapWhenFree(slot->path);
    driver.TapWhenFree("Item Overview/Upgrade");
    // Until the level has risen, CheapestUpgrade would judge by the old one and might choose the
    // same item again.
    driver.WaitUntil([&] { return slot->Worn().LevelIndex > level; }, "the item to rise");
    driver.TapWhenFree("Item Overview/Close");
  }
}

void Outfitter::RaiseHero() {
  // Asked before the list is opened, so a visit without means taps nothing.
  if (!CanRaiseHero()) return;
  driver.TapWhenFree("Characters/Heroes");
  driver.TapWhenFree("Hero List/Upgrade");
  while (CanRaiseHero()) driver.TapWhenFree("Hero Upgrade/Upgrade");
  driver.TapWhenFree("Hero Upgrade/Close");
  driver.TapWhenFree("Hero List/Back");
}

}  // namespace playtest
