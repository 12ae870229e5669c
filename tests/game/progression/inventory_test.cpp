/*
 * Checks the inventory rules: wearing, sorting, upgrading, dismantling, fusing and chest draws,
 * along with what the save file keeps. Most tests hand out items by name, act through
 * InventoryManager and compare the bag and the worn items as lists of text, so order matters as
 * well as content. Fusing has a fixed sequence: the fuse list is calculated, three positions in it
 * are fused, and the result reaches the inventory when it is committed. The last test mixes these
 * moves at random and checks after each one that the scroll value still adds up.
 */
#include <map>
#include <set>

#include "core/currency/game_currency_manager.h"
#include "engine/math/random.h"
#include "engine/storage/save_file.h"
#include "game/progression/progression_test.h"
#include "progression/items/level_price_settings.h"
#include "progression/talents/talents_manager.h"

namespace Scripts {
namespace {

using enum EquipmentType;
using enum ItemRarityType;
using testing::ElementsAre;
using InventoryRules = ProgressionTest;

/// The positions in the fuse list of three items like the one at `first`, which comes first.
std::array<int, 3> PicksLike(int first) {
  // The list must have been calculated beforehand, and SlotIndex must equal an item's position in
  // it, because `first` serves as both. With fewer than two other like items, at() throws.
  const auto& working = InventoryManager::ItemsInInventoryFuse();
  std::vector<int> others;
  for (const ItemInInventory& item : working) {
    if (item.SlotIndex != first && item.IsLike(working[first])) others.push_back(item.SlotIndex);
  }
  return {first, others.at(0), others.at(1)};
}

TEST_F(InventoryRules, TheContentIsConsistent) {
  std::set<std::string> names;
  std::set<std::pair<EquipmentType, WeaponIndex>> models;
  for (const auto& item : InventoryManager::AllEquipment()) {
    EXPECT_TRUE(names.insert(item->equipmentName).second) << item->Path();
    EXPECT_TRUE(models.emplace(item->equipmentType, item->weaponIndex).second) << item->Path();
  }
  int cap = 0;
  for (int index = 0; const EquipmentRarity& rarity : InventoryManager::ItemsRaritySettings().itemRarity) {
    EXPECT_EQ(int(rarity.rarityName), index++);
    // The exchange returns the cap of the previous rarity and stores the current one, so caps may
    // stay equal but never fall. The next line then asks for the price of the last upgrade below
    // the current cap: a cap of 10 would check index 9.
    EXPECT_GE(rarity.maxItemLevel, std::exchange(cap, rarity.maxItemLevel));
    EXPECT_GT(InventoryManager::GetCurrentCoinPrice(cap - 1), 0);
    for (const EquipmentType type : {MeleeWeapon, RangeWeapon, ChestPlate, Ring}) EXPECT_GT(rarity.Stat(type, 0), 0);
  }
}

TEST_F(InventoryRules, WhatIsReplacedGoesToTheBagAndWhatIsWornAddsUp) {
  const auto stat = [](EquipmentType type, ItemRarityType rarity, int level) {
    return float(InventoryManager::ItemsRaritySettings().Find(rarity)->Stat(type, level));
  };
  Wear("Cog Repeater", Rare, 4);
  Wear("Leather Vest");
  Wear("Ruby Ring");
  Wear("Moss Ring", Great, 2);
  Give("Tide Ring", Epic);
  ItemInInventory ring = InventoryManager::ItemsInInventory().back();
  // The slot index picks which ring is replaced. Slot 1 holds the Moss Ring, so that one goes to
  // the bag and the Ruby Ring stays.
  ring.EquipmentSlotIndex = 1;
  InventoryManager::EquipItem(ring);
  TalentsManager::UpgradeTalent(TalentType::Blacksmithing);
  TalentsManager::UpgradeTalent(TalentType::Damage);

  Launch();
  EXPECT_THAT(Bag(), ElementsAre("Scout Rifle Common 0", "Moss Ring Great 2"));
  EXPECT_THAT(Worn(Ring), ElementsAre("Ruby Ring Common 0", "Tide Ring Epic 0"));
  // Blacksmithing multiplies the stats of the gear, whereas the Damage talent is added afterwards
  // and is not multiplied.
  const float smith = 1 + TalentsManager::ValueOf(TalentType::Blacksmithing);
  EXPECT_FLOAT_EQ(InventoryManager::GetAllEquippedItemAttack(),
                  (stat(RangeWeapon, Rare, 4) + stat(MeleeWeapon, Common, 0)) * smith +
                      TalentsManager::ValueOf(TalentType::Damage));
  EXPECT_FLOAT_EQ(InventoryManager::GetAllEquippedItemHealth(), stat(ChestPlate, Common, 0) * smith);
  // Only the common ring counts against bosses, while both worn rings count against flying
  // enemies.
  EXPECT_EQ(InventoryManager::GetAllRingDamage(RingDamageType::Boss), stat(Ring, Common, 0));
  EXPECT_EQ(InventoryManager::GetAllRingDamage(RingDamageType::Flying), stat(Ring, Common, 0) + stat(Ring, Epic, 0));
  EXPECT_GT(InventoryManager::GetAllBonusValueByType(EquipmentBonusType::Dodge), 0);
}

TEST_F(InventoryRules, BothSortOrders) {
  Give("Steel Blade", Epic);
  Give("Tide Ring");
  Give("Ruby Ring");
  Give("Ruby Ring", Common, 3);
  Give("Tide Ring", Great);
  InventoryManager::SortingBySlot();
  // Here the kind of ring decides before its rarity, so the great Tide Ring stands behind two
  // common Ruby Rings. Sorting by rarity moves it ahead of them.
  EXPECT_THAT(Bag(), ElementsAre("Ruby Ring Common 3", "Ruby Ring Common 0", "Tide Ring Great 0", "Tide Ring Common 0",
                                 "Steel Blade Epic 0"));
  InventoryManager::SortingByRarity();
  EXPECT_THAT(Bag(), ElementsAre("Steel Blade Epic 0", "Tide Ring Great 0", "Ruby Ring Common 3", "Ruby Ring Common 0",
                                 "Tide Ring Common 0"));
}

TEST_F(InventoryRules, UnknownStoredItemsAreSkippedButKept) {
  Give("Ruby Ring");
  auto bag = engine::SaveFile::Load<ItemsInInventory>("SI");
  // The copy keeps a valid ring in the bag while the first entry gets a rarity that the settings
  // do not know.
  bag.StashedInventory.push_back(bag.StashedInventory[0]);
  bag.StashedInventory[0].RarityName = ItemRarityType(9);
  engine::SaveFile::Save("SI", bag);
  ItemInInventory lostGun = InventoryManager::LastEquippedItems()[1];
  lostGun.ItemName = "Lost Gun";
  // The lost gun becomes the only stored worn item, so the launch has to supply the starting rifle
  // again.
  engine::SaveFile::Save("LEIs", std::vector{lostGun});

  Launch();
  EXPECT_THAT(Bag(), ElementsAre("Ruby Ring Common 0"));
  EXPECT_THAT(Worn(RangeWeapon), ElementsAre("Scout Rifle Common 0"));
  // Equipping changes both the bag and the worn items. The check after the next launch shows that
  // the unknown entries were not dropped from the save on the way.
  InventoryManager::EquipItem(InventoryManager::ItemsInInventory()[0]);
  Launch();
  EXPECT_EQ(engine::SaveFile::Load<ItemsInInventory>("SI").StashedInventory.at(0).RarityName, ItemRarityType(9));
  EXPECT_THAT(engine::SaveFile::Load<std::vector<ItemInInventory>>("LEIs"), testing::Contains(lostGun));
}

TEST_F(InventoryRules, OfTwoLikeWornRingsTheChosenOneRises) {
  Wear("Ruby Ring");
  Wear("Ruby Ring");
  ItemInInventory second = InventoryManager::LastEquippedItems().back();
  // Both rings have the same name, rarity and level, so only the slot index tells which of them is
  // meant.
  second.EquipmentSlotIndex = 1;
  InventoryManager::ItemLevelUp(second, Ring, 0);
  EXPECT_THAT(Worn(Ring), ElementsAre("Ruby Ring Common 0", "Ruby Ring Common 1"));
}

TEST_F(InventoryRules, DismantlingRefundsTheLevelsOnTopOfTheRarity) {
  engine::Assets::Load<ItemLevelUpgradeSettings>(
      "Equipment/Item Level Settings/Item Level Upgrade Settings/ItemLevelUpgradeSettings")
      .priceSettings = {{100, 2.9f}, {200, 3}};
  // The two levels give 100 + 200 = 300 coins and the rarity the other 4500. For scrolls, 2.9
  // counts as 2, so the levels give 2 + 3 = 5 on top of 18.
  EXPECT_EQ(InventoryManager::GetItemValueCoins(2, Rare), 4800);
  EXPECT_EQ(InventoryManager::GetItemValueScrolls(2, Rare), 23);
}

TEST_F(InventoryRules, FusingAWornRingKeepsItsSlotAndTheOtherRing) {
  Wear("Star Ring");
  Wear("Ruby Ring");
  Give("Steel Blade");
  Give("Star Ring", Common, 4);
  EXPECT_FALSE(InventoryManager::FuseIsReady());
  Give("Star Ring");
  EXPECT_TRUE(InventoryManager::FuseIsReady());

  InventoryManager::CalculateInventoryFuse();
  EXPECT_EQ(InventoryManager::ItemsCountForFuse(), 3);
  // The result takes the worn ring's slot and has level 4, although that level was gained by a
  // ring in the bag.
  InventoryManager::Fuse(PicksLike(1));
  EXPECT_EQ(Bag().size(), 3u) << "nothing counts before it is committed";
  InventoryManager::CommitFusions();
  Launch();
  EXPECT_THAT(Worn(Ring), ElementsAre("Star Ring Great 4", "Ruby Ring Common 0"));
  EXPECT_THAT(Bag(), ElementsAre("Steel Blade Common 0"));

  // Three like items are not enough at this rarity.
  for (int i = 0; i < 3; ++i) Give("Forge Mail", Legendary);
  EXPECT_FALSE(InventoryManager::FuseIsReady());
}

TEST_F(InventoryRules, ChestsFollowTheConfiguredRates) {
  // With the common rate at zero, each free draw must be Great. The row takes effect without
  // another launch.
  Configure("GameConfig", "pk_Id=FreeChestDropRatesCommon;ConfigValue=0;");
  std::set<ItemRarityType> free, premium;
  std::set<MaterialType> scrolls;
  for (int i = 0; i < 200; ++i) {
    free.insert(InventoryManager::GetRandomItemChestDefault().Rarity->rarityName);
    premium.insert(InventoryManager::GetRandomItemChestPremium().Rarity->rarityName);
    scrolls.insert(InventoryManager::GetRandomScroll().MaterialType);
  }
  // A set is ordered by enum value, so the rarities are listed from low to high, whatever order
  // they were drawn in.
  EXPECT_THAT(free, ElementsAre(Great));
  EXPECT_THAT(premium, ElementsAre(Great, Rare, Epic));
  EXPECT_EQ(scrolls.size(), 4u);
  EXPECT_EQ(*scrolls.rbegin(), MaterialType::ScrollsForRing);
  EXPECT_GT(InventoryManager::GetRandomItemChestEpic().Stat(), 0);
}

/// Dismantling refunds exactly what went into an item, so each kind's scrolls, held or in items, change only by what
/// the test hands out and by the levels that a fusion forfeits.
TEST_F(InventoryRules, RandomPlayNeverLosesOrDoublesAnything) {
  const auto valueOf = [](const ItemInInventory& item) {
    return InventoryManager::GetItemValueScrolls(item.LevelIndex, item.RarityName);
  };
  // Adds up the scrolls per equipment type: the refund value of all items in the bag and worn,
  // plus the loose scrolls held.
  const auto wealth = [&] {
    std::map<EquipmentType, int> scrolls;
    for (const auto* list : {&InventoryManager::ItemsInInventory(), &InventoryManager::LastEquippedItems()}) {
      for (const ItemInInventory& item : *list) scrolls[item.ItemType] += valueOf(item);
    }
    for (const auto type : {MeleeWeapon, RangeWeapon, ChestPlate, Ring})
      scrolls[type] += InventoryManager::GetMaterialsCountEquipmentType(type);
    return scrolls;
  };
  // The fixed seed repeats the same choices of moves and items in this test. Range leaves out its
  // upper bound, so the slot index is 0 or 1 and a move is 0 to 8.
  engine::RandomSource chance(7);
  const auto anyOf = [&](const std::vector<ItemInInventory>& items) {
    ItemInInventory item = items[chance.Range(0, int(items.size()))];
    item.EquipmentSlotIndex = chance.Range(0, 2);
    return item;
  };

  auto expected = wealth();
  int fusions = 0;
  for (int step = 1; step <= 900; ++step) {
    // An empty bag forces a new item, since the other moves may need one to pick from.
    const int move = Bag().empty() ? 0 : chance.Range(0, 9);
    if (move <= 2) {
      InventoryManager::AddItemToInventory(InventoryManager::GetRandomItem());
      const ItemInInventory& item = InventoryManager::ItemsInInventory().back();
      expected[item.ItemType] += valueOf(item);
    } else if (move <= 4) {
      // Equipping only moves items between the two lists, so the expected value stays as it is.
      InventoryManager::EquipItem(anyOf(InventoryManager::ItemsInInventory()));
    } else if (move <= 6) {
      const bool isWorn = move == 6;
      ItemInInventory item =
          anyOf(isWorn ? InventoryManager::LastEquippedItems() : InventoryManager::ItemsInInventory());
      if (isWorn && item.ItemType == Ring) {
        const auto rings = InventoryManager::GetLastEquippedItemsByItemType(Ring);
        // The random slot may not exist or may hold another ring. With one ring, slot 1 becomes 1
        // % 1 = 0, and the level is then read from the ring in that slot so that the price fits
        // it.
        item.EquipmentSlotIndex %= int(rings.size());
        item.LevelIndex = rings[item.EquipmentSlotIndex].LevelIndex;
      }
      // The price paid must equal the value that the item gains, and an upgrade that is not
      // carried out must cost nothing. Either way the expected value does not change.
      InventoryManager::ItemLevelUp(item, item.ItemType, InventoryManager::GetCurrentScrollsPrice(item.LevelIndex));
    } else if (move == 7) {
      const ItemInInventory item = anyOf(InventoryManager::ItemsInInventory());
      InventoryManager::DivideItem(item, 0, valueOf(item));
    } else {
      InventoryManager::CalculateInventoryFuse();
      if (InventoryManager::FuseIsReady()) {
        const auto picks = PicksLike(chance.Range(0, InventoryManager::ItemsCountForFuse()));
        // The first pick keeps its level, while the other two lose theirs. Only the part above
        // their level 0 value is deducted, so the fused item must be worth the three base values
        // together. This is read before Fuse changes the list.
        for (const int pick : {picks[1], picks[2]}) {
          const ItemInInventory& lost = InventoryManager::ItemsInInventoryFuse()[pick];
          expected[lost.ItemType] -= valueOf(lost) - InventoryManager::GetItemValueScrolls(0, lost.RarityName);
        }
        InventoryManager::Fuse(picks);
        ++fusions;
      }
      InventoryManager::CommitFusions();
    }
    // Restarting after steps 300, 600 and 900 shows that the totals also survive saving and
    // loading.
    if (step % 300 == 0) Launch();
    ASSERT_EQ(wealth(), expected) << "step " << step << ", move " << move;
    // The product is 1 only when exactly one melee and one range weapon are worn.
    ASSERT_EQ(Worn(MeleeWeapon).size() * Worn(RangeWeapon).size(), 1u);
    ASSERT_LE(Worn(Ring).size(), 2u);
  }
  // Guards against a sequence in which fusing hardly ever happens and the totals hold without
  // testing it.
  EXPECT_GT(fusions, 20);
}

}  // namespace
}  // namespace Scripts
