/*
 * Checks which abilities the game can offer and how the level-up table is read. KindsOf reduces a
 * list to its distinct kinds, and ForEachOffer puts every list of candidates before a check, so a
 * rule stated once holds for all of them. The tests run on the managers alone, without a scene,
 * and changes to the pool are made by publishing the game's own events.
 */
#include <set>

#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "framework/global_context.h"
#include "game/game_test.h"
#include "hero/abilities/abilities_manager.h"
#include "hero/abilities/ability_events.h"
#include "hero/choices/custom_function_manager.h"
#include "world/locations/location_preset.h"

namespace testing {
namespace {

using Scripts::AbilitiesManager;
using Scripts::AbilityType;
using Scripts::CustomFunctionManager;
using Offer = Scripts::SelectAbilityPanelType;
using Arrays = std::vector<std::vector<int>>;

// Duplicates fall together in the set, so a result smaller than the list means that some kind
// occurs twice.
std::set<AbilityType> KindsOf(const Scripts::AbilityList& abilities) {
  std::set<AbilityType> kinds;
  for (const auto& ability : abilities) kinds.insert(ability->AbilityType());
  return kinds;
}

/// Calls `check` with the candidates of every array of the level-up table, and of every pack that is drawn from.
void ForEachOffer(const std::function<void(const Scripts::AbilityList&)>& check) {
  for (const auto& [world, cells] : AbilitiesManager::GetLevelAbilityDictionary()) {
    for (const auto& cell : cells) {
      // The index of an array, not its contents, is what the manager takes to find the candidates,
      // so each cell is walked by position.
      for (int array = 0; array < std::ssize(cell.RandomArrays); ++array) {
        check(AbilitiesManager::AbilitiesListByLevel(cell.LevelIndex, world, array));
      }
    }
  }
  for (const Offer pack : {Offer::LevelUp, Offer::Angel, Offer::Devil, Offer::WheelOfFortune, Offer::BonusAbility}) {
    check(AbilitiesManager::AbilitiesListByType(pack));
  }
}

using AbilityCatalogue = RulesTest;

TEST_F(AbilityCatalogue, HasOneAbilityOfEachKindAndOffersNoneThatDoesNothing) {
  const auto all = engine::Assets::LoadAll<Scripts::AbilitySettings>("Abilities");
  // ExplosiveBullet serves as the last kind, so its number plus one is the count of kinds when
  // numbering starts at 0. A new kind added after it must take its place here. Together with the
  // next check, this allows one asset for each kind and no more.
  EXPECT_THAT(all, SizeIs(int(AbilityType::ExplosiveBullet) + 1));
  EXPECT_THAT(KindsOf(all), SizeIs(all.size())) << "a saved run restores its abilities by kind";

  for (const auto& location : engine::Assets::LoadAll<Scripts::LocationPreset>("Locations")) {
    // A location without a cell for level 2 in the table would have nothing to draw from there.
    EXPECT_NE(AbilitiesManager::FindLevelCell(2, location->LocationIndex()), nullptr) << location->Path();
  }
  ForEachOffer([](const auto& candidates) {
    EXPECT_THAT(KindsOf(candidates), Each(Not(AnyOf(AbilityType::SlowMoEffect, AbilityType::FreezeEffect,
                                                    AbilityType::SlowMoAura, AbilityType::FreezeAura,
                                                    AbilityType::ExplosiveDeathEffect, AbilityType::ExplosiveBullet))));
  });
}

TEST_F(AbilityCatalogue, OnceOnlyAbilitiesLeaveEveryOfferUntilTheRunEndsAndEmptyNone) {
  // Kept from before anything is taken, to compare with the pool once the run is over.
  const auto before = KindsOf(AbilitiesManager::AbilitiesListByType(Offer::LevelUp));
  for (const auto& ability : AbilitiesManager::AbilitiesListByType(Offer::LevelUp)) {
    // Every candidate is taken, repeatable or not, so the lists are checked at their emptiest.
    Scripts::PubSubManager::Publish(Scripts::AddAbilityToPlayerEvent{ability});
  }
  ForEachOffer([](const auto& candidates) {
    EXPECT_THAT(candidates, Not(IsEmpty()));
    for (const auto& ability : candidates) EXPECT_FALSE(ability->CanBeOnlyOne()) << ability->AbilityName();
  });

  // Changing to the menu is what ends the run here, and the once-only abilities must then be back
  // in the pool.
  Scripts::GameStateManager::SetCurrentState(Scripts::GameState::Menu);
  EXPECT_EQ(KindsOf(AbilitiesManager::AbilitiesListByType(Offer::LevelUp)), before);
}

TEST_F(AbilityCatalogue, ReadsTheLevelUpTableAndSkipsWhatIsBad) {
  // An entry is a value, a dot and a count, so "5.3,7.1" becomes 5, 5, 5, 7. Empty or malformed
  // entries are skipped, as "x.4" and "6.-2" are, and the good ones around them stay. An array
  // that yields nothing holds no place: in the second row, the third column becomes the second
  // array. In the last row the huge count stops at kMaxArrayLength, which leaves no room for
  // "2.5".
  const std::pair<std::string, Arrays> rows[] = {
      {"RandomArray1=5.3,7.1;", {{5, 5, 5, 7}}},
      {"RandomArray1=5.3,;RandomArray2=7;RandomArray3=4.2;", {{5, 5, 5}, {4, 4}}},
      {"RandomArray1=1.2,1;RandomArray2=03;", {{1, 1, 1}, {1, 1, 1}}},
      {"RandomArray1=2.1,,x.4,3.y,6.-2,8.1;", {{2, 8}}},
      {"RandomArray1=1.2000000000,2.5;", {std::vector(CustomFunctionManager::kMaxArrayLength, 1)}},
  };
  for (const auto& [cells, arrays] : rows) {
    Brimsel::FlightTableData table("AbilityArrayLevelUp", "pk_Id");
    // This row has no numeric world and the next has no level. Both stand before the good row, so
    // skipping them must not end the reading, and only level 4 of world 1 may come out.
    table.AddData("pk_Id=1;World=one;Level=2;RandomArray1=1.1;");
    table.AddData("pk_Id=2;World=1;RandomArray1=1.1;");
    table.AddData("pk_Id=3;World=1;Level=4;" + cells);

    const auto dictionary = CustomFunctionManager::InitDataDictionary(table);
    EXPECT_THAT(dictionary, ElementsAre(Pair(1, ElementsAre(FieldsAre(4, arrays))))) << cells;
  }
}

}  // namespace
}  // namespace testing
