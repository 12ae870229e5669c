/*
 * Stores extreme numbers under the keys of levels, energy, counts, talents, items and offline
 * earnings, and checks that each is read within its limits and that gains on top still work. A
 * test hands its writes to RestartOn, which restarts the game so that BeforeStart runs them before
 * the managers read their files. ExpectOneWarningEach then checks the log and empties it for the
 * next round.
 */
#include <functional>
#include <limits>

#include "engine/storage/preferences.h"
#include "engine/time/clock.h"
#include "framework/event_center.h"
#include "framework/save/save_keys.h"
#include "game/screens/screens_test.h"
#include "hero/run/player_level_manager.h"
#include "progression/account/game_level_manager.h"
#include "progression/energy/game_energy_manager.h"
#include "progression/heroes/hero_leveling_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/items/level_price_settings.h"
#include "progression/offline/offline_earnings.h"
#include "progression/talents/talents_manager.h"
#include "screens/shop/global_shop_manager.h"
#include "services/ads/ads_events.h"
#include "services/tracking/logging_tcr_helper.h"

namespace Scripts {
namespace {

using engine::SaveFile;
using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

constexpr int kLargest = std::numeric_limits<int>::max();
constexpr int kSmallest = std::numeric_limits<int>::min();

/// The game of a player whose own files hold numbers that no play makes.
class OutOfRangeSaves : public testing::ScreensTest {
 protected:
  // std::exchange empties both fields as they are used, so a time away and a set of writes serve
  // one launch only. On the first start both are empty.
  void BeforeStart() override {
    ScreensTest::BeforeStart();
    engine::Clock::Advance(std::exchange(absence, {}));
    if (storing) std::exchange(storing, {})();
  }

  /// Launches again, after that much time away, on what `store` writes.
  void RestartOn(std::function<void()> store, engine::TimeSpan away = {}) {
    // The writes run inside Restart, before this method returns, so a lambda passed in may refer
    // to the caller's locals.
    storing = std::move(store);
    absence = away;
    Restart();
  }

  /// The warnings of the readers of those keys, one each.
  void ExpectOneWarningEach(const std::vector<std::string>& keys) {
    // Exactly one line per key: none would mean the value was changed silently, two that it was
    // read and corrected twice.
    for (const std::string& key : keys) EXPECT_THAT(logLines, Contains(HasSubstr("Saved " + key + ": ")).Times(1));
    logLines.clear();
  }

  std::function<void()> storing;
  engine::TimeSpan absence;
};

TEST_F(OutOfRangeSaves, AnAccountLevelPastWhatAFloatRequiresIsTheTopLevelWhichRewardsOnlyFill) {
  const int top = GameLevelManager::TopLevel();
  // Both 1000 and the largest int are read as the top level, and the smallest int as level 0.
  for (const auto& [stored, read] : {std::pair{kLargest, top}, {1000, top}, {kSmallest, 0}}) {
    SCOPED_TRACE(stored);
    RestartOn([&] {
      SaveFile::Save("CGL", stored);
      // Removes the progress stored by the earlier launch, so that it is not read along with the
      // new level.
      SaveFile::Delete("CGLP");
    });
    EXPECT_EQ(GameLevelManager::CurrentGameLevel(), read);
    ExpectOneWarningEach({"CGL"});
  }

  RestartOn([&] {
    SaveFile::Save("CGL", top - 1);
    SaveFile::Delete("CGLP");
  });
  // Starting one below the top, the first full gain reaches it and the other five can only fill
  // the bar. The required amount is read anew each round, since it changes with the level.
  for (int run = 0; run < 6; ++run) {
    GameLevelManager::IncrementCurrentExperienceValue(GameLevelManager::GameLevelProgress().RequiredExperienceValue);
    player.Wait(0.5f);
  }
  EXPECT_EQ(GameLevelManager::CurrentGameLevel(), top);
  const StashedGameLevelProgress progress = GameLevelManager::GameLevelProgress();
  EXPECT_EQ(progress.CurrentExperienceValue, progress.RequiredExperienceValue);
}

TEST_F(OutOfRangeSaves, EnergyBelowNoneOrAWaitBeyondAPointsComesBackLikeNone) {
  // One value is wrong at a time: energy far below none with no wait, then no energy with an
  // endless wait. Eight hours away must refill both to the full amount, where a huge debt or wait
  // taken as stored would never be made up.
  for (const auto& [energy, wait] : {std::pair{kSmallest, 0.0f}, {0, 3e38f}}) {
    SCOPED_TRACE(energy);
    RestartOn(
        [&] {
          SaveFile::Save("GES", energy);
          SaveFile::Save("GETS", wait);
        },
        engine::TimeSpan::FromHours(8));
    EXPECT_EQ(GameEnergyManager::EnergyCount(), GameEnergyManager::kFullEnergy);
    // Only the key with the wrong value may be named, so the sign of the energy tells which round
    // this is.
    ExpectOneWarningEach({energy < 0 ? "GES" : "GETS"});
  }
}

TEST_F(OutOfRangeSaves, ACountBeyondAnyPlayIsReadAsTheMostAndAGainDoesNotOverflowIt) {
  // Ties a stored key to the way the game reads its count and to an action that raises it, so that
  // one loop can cover managers with different interfaces.
  struct Count {
    std::string key;
    std::function<int()> read;
    std::function<void()> grow;
  };
  // The lambdas copy this value, so they do not depend on the local variable.
  const auto melee = EquipmentType::MeleeWeapon;
  const Count counts[] = {
      {"CrystalsCount", HeroLevelingManager::CrystalsCount, [] { HeroLevelingManager::SetCrystals(1); }},
      {"MeleeWeaponScrollCount", [=] { return InventoryManager::GetMaterialsCountEquipmentType(melee); },
       [=] { InventoryManager::AddScrollsByType(1, melee); }},
      {"KeyForChest1", [] { return GlobalShopManager::Keys(TimedChest::Daily); },
       [] { GlobalShopManager::AddKeys(TimedChest::Daily, 1); }},
      {"SCRC", PlayerLevelManager::CollectedRevivesCount, [] { PlayerLevelManager::CollectRevives(1); }},
      {"GES", GameEnergyManager::EnergyCount, GameEnergyManager::IncreaseEnergy},
      {"ATUC", GameLevelManager::AvailableTalentUpgrade, GameLevelManager::LevelUp},
      {"RateMeAttempts", [] { return SaveFile::Load("RateMeAttempts", 0); },
       [] { PubSubManager::Publish(ShowPanelEvent{PanelsType::RateMePopupPanel}); }},
      {Brimsel::SaveKeys::RV_COUNT, [] { return Brimsel::LoggingTcrHelper::Instance().RvCount(); },
       [] {
         Brimsel::EventCenter::PostEvent(
             Brimsel::OnAdsEvent{.state = Brimsel::AdsState::Success, .adsType = Brimsel::AdsType::RewardedVideo});
       }},
  };
  for (const Count& count : counts) {
    SCOPED_TRACE(count.key);
    RestartOn([&] {
      // This count is kept in the preferences, while the others are in save files, so it has to be
      // written where its reader looks.
      count.key == Brimsel::SaveKeys::RV_COUNT ? engine::Preferences::SetInt(count.key, kLargest)
                                               : SaveFile::Save(count.key, kLargest);
    });
    // Growing before reading is the point: added to the largest int the gain would overflow, while
    // on top of kMostCount it fits. The upper bound leaves room for gains larger than 1, up to
    // kSmallGift.
    count.grow();
    // Some are read again from the file, as the most.
    EXPECT_THAT(count.read(),
                AllOf(Ge(SaveFile::kMostCount), Le(SaveFile::kMostCount + GameEnergyManager::kSmallGift)));
    ExpectOneWarningEach({count.key});
  }
}

TEST_F(OutOfRangeSaves, TalentsAndHeroesAreReadBetweenNoLevelAndTheirLast) {
  RestartOn([] {
    SaveFile::Save("TPP_Damage", kSmallest);
    SaveFile::Save("TPP_Luck", kLargest);
    SaveFile::Save("TPP_Vitality", kLargest);
    // Each pair holds a hero's index and level as floats. Converting 3e38 to int is undefined in
    // C++, so the limit has to be applied before the conversion.
    SaveFile::Save("HeroesLevels", std::vector<engine::Vec2>{{0, -3e38f}, {1, 3e38f}});
  });
  const int most = GameLevelManager::TopLevel() + 2;
  EXPECT_EQ(TalentsManager::GetTalentStatsByType(TalentType::Damage)->TalentLevel, 0);
  EXPECT_EQ(TalentsManager::GetTalentStatsByType(TalentType::Luck)->TalentLevel, most);
  // The tree level adds up the talents: Luck and Vitality at their most and Damage at 0 give 2 *
  // most.
  EXPECT_EQ(TalentsManager::CurrentTalentTreeLevel(), 2 * most);
  const std::vector<Hero>& heroes = HeroLevelingManager::Heroes();
  EXPECT_EQ(HeroLevelingManager::GetHeroLevel(heroes.at(0)), 0);
  // Each price buys one level from level 0 on, so the number of prices is also the last level.
  EXPECT_EQ(HeroLevelingManager::GetHeroLevel(heroes.at(1)),
            int(HeroLevelingManager::HeroLevelUpgradeSettings().priceSettings.size()));
  ExpectOneWarningEach({"TPP_Damage", "TPP_Luck", "TPP_Vitality", "HeroesLevels"});
}

TEST_F(OutOfRangeSaves, AnItemPastItsPricesIsReadAtTheLastLevelAndOneBelowThemAtTheFirst) {
  // Makes sure there is an item for back() to return. The two items changed below are copies, so
  // the wrong levels reach the game only through the files.
  InventoryManager::AddItemToInventory(InventoryManager::GetRandomItem());
  ItemInInventory stashed = InventoryManager::ItemsInInventory().back();
  ItemInInventory worn = InventoryManager::LastEquippedItems().at(0);
  stashed.LevelIndex = kLargest;
  worn.LevelIndex = kSmallest;
  RestartOn([&] {
    SaveFile::Save("SI", ItemsInInventory{{stashed}});
    SaveFile::Save("LEIs", std::vector{worn});
  });
  // Level indexes start at 0, so the last is one less than the count.
  EXPECT_EQ(InventoryManager::ItemsInInventory().at(0).LevelIndex, InventoryManager::ItemLevelCount() - 1);
  EXPECT_EQ(InventoryManager::GetLastEquippedItemByItemType(worn.ItemType).LevelIndex, 0);
  ExpectOneWarningEach({"SI", "LEIs"});
}

TEST_F(OutOfRangeSaves, OfflineEarningsOfMaterialsBeyondAnyPlayOrOfMinutesFarBackAddUp) {
  TalentsManager::UpgradeTalent(TalentType::Luck);
  OfflineEarnings::Begin();
  RestartOn(
      [] {
        // The first entry is coins and the other three are materials. Two materials are stored too
        // high and one too low.
        SaveFile::Save("ItemCounts", std::vector{0, kLargest, kLargest, kSmallest});
        SaveFile::Save("MinutesBeforeUpdate", kSmallest);
      },
      engine::TimeSpan::FromHours(2));
  const OfflineEarnings::Counts counts = OfflineEarnings::Accrue();
  // Minutes stored as the smallest int lie so far back that a plain subtraction could overflow and
  // turn the earnings negative.
  EXPECT_GT(counts[0], 0) << "coins for the minutes since, and no debt";
  // The two high counts are read as kMostCount each and the low one as 0, hence 2 * kMostCount.
  EXPECT_EQ(counts[1] + counts[2] + counts[3], 2 * SaveFile::kMostCount);
  ExpectOneWarningEach({"ItemCounts"});
}

}  // namespace
}  // namespace Scripts
