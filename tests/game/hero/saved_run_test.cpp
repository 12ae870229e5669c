/*
 * Checks that a run left unfinished is stored, survives a launch and comes back with the same
 * hero, and that a fallen or emptied run does not. The tests leave a run, call Launch, then either
 * resume or ask the manager whether progress exists. The save under SavedProgress::kKey carries
 * the run across, and some tests rewrite it between those steps.
 */
#include <limits>

#include "core/currency/game_currency_manager.h"
#include "core/ui/panel_events.h"
#include "engine/storage/save_file.h"
#include "game/run_test.h"
#include "hero/drops/drop_events.h"
#include "hero/run/saved_progress.h"
#include "progression/inventory/inventory_manager.h"
#include "world/enemies/enemy_manager.h"
#include "world/locations/location_manager.h"

namespace Scripts {
namespace {

using Hub = PlayerLevelManager;
using enum AbilityType;

class SavedRun : public testing::RunTest {
 protected:
  // Ends in the newly launched game with the run still unanswered, so a test can alter the stored
  // run before it calls Resume.
  void QuitInRoom(int room) {
    StartRun();
    GoToRoom(room);
    Launch();
    RunFrames(3);
  }

  void Resume() {
    PubSubManager::Publish(HidePanelEvent{PanelsType::ResumeProgressPanel});
    Hub::LoadSavedProgress();
    RunSeconds(1);
  }

  // Named figures make a failed comparison show which one differs. Counts are held as floats and
  // the maps are compared exactly, so even a small drift through saving and loading fails.
  static std::map<std::string, float> Portrait() {
    return {{"health", Health().CurrentHealthValue()},
            {"maximum", Health().HealthMaxValue()},
            {"attack speed", Hero().TotalSpeed()},
            {"damage", HitDamage()},
            {"critical damage", Hub::CritDamage()},
            {"level", Hub::PlayerCurrentLevel()},
            {"experience", Hub::CurrentExperienceProgress()},
            {"next level", Hub::RequiredExperience()},
            {"abilities", Hub::CollectedAbilities().size()},
            {"items", Hub::CollectedItems().size()},
            {"kills", Hub::KillsCount()},
            {"coins", GameCurrencyManager::SessionCurrencyAmount()}};
  }
};

TEST_F(SavedRun, ResumesWithTheSameHeroOutsideTheRoomThatWasLeft) {
  StartRun();
  GoToRoom(6);
  ClearRoom();
  ASSERT_GT(GameCurrencyManager::SessionCurrencyAmount(), 0);
  // AttackSpeedUp is taken twice, so a resume that applied each type just once would show in the
  // attack speed.
  for (const auto type : {AttackSpeedUp, DoubleBullets, AttackSpeedUp, HpUp, Heal, DamageUp, CritChanceUp}) Take(type);
  PubSubManager::Publish(DegreesPlayerHp{40});
  PubSubManager::Publish(CollectWeaponEvent{InventoryManager::GetRandomItem()});
  PubSubManager::Publish(CollectScrollEvent{InventoryManager::GetRandomScroll()});
  PubSubManager::Publish(CollectBadgesEvent{InventoryManager::GetBadge()});
  GoToRoom(7);
  // The damage comes before the portrait is taken, so a resume that refilled the hero's health
  // would be noticed.
  Health().TakeDamage(300, {}, false, DamageSourceType::Any, TextType::DefaultDamage);
  const auto before = Portrait();

  // Twice, since a resumed room saves differently from one that was played.
  for (int launch = 0; launch < 2; ++launch) {
    Launch();
    RunFrames(3);
    ASSERT_TRUE(Hub::ProgressExists());
    Resume();
    EXPECT_EQ(Portrait(), before);
    // The hero returns to a finished room without enemies, not into the fight that was left.
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::LevelComplete);
    EXPECT_EQ(LocationManager::CurrentRoomIndex(), 6);
    EXPECT_FALSE(EnemyManager::IsAnyEnemy());
  }
}

TEST_F(SavedRun, IsKeptWhileItWaitsForAnAnswer) {
  QuitInRoom(3);
  // Losing focus is a moment at which a game may save; with the resume question still open, that
  // must not replace or remove the waiting run.
  application->SetFocus(false);
  Launch();
  EXPECT_TRUE(Hub::ProgressExists());
}

TEST_F(SavedRun, IsNotResumedOnceItIsGoneOrEmpty) {
  QuitInRoom(3);
  // An empty run replaces the stored one after the launch has already found it. Resume must then
  // create no hero and delete the key, so that the run is not offered again.
  engine::SaveFile::Save(SavedProgress::kKey, SavedProgress{});
  Resume();
  EXPECT_FALSE(Hub::PlayerController());
  EXPECT_FALSE(Hub::ProgressExists());
  EXPECT_FALSE(engine::SaveFile::KeyExists(SavedProgress::kKey));
}

TEST_F(SavedRun, ResumesAKillCountBeyondAnyPlayAsTheMost) {
  QuitInRoom(3);
  auto run = engine::SaveFile::Load<SavedProgress>(SavedProgress::kKey);
  run.KillsCount = std::numeric_limits<int>::max();
  engine::SaveFile::Save(SavedProgress::kKey, run);
  Launch();
  RunFrames(3);
  Resume();
  GoToRoom(4);
  ClearRoom();
  // The stored count is read as kMostCount, and the kills of the cleared room go on top. Adding
  // them to the largest int instead would overflow.
  EXPECT_GT(Hub::KillsCount(), engine::SaveFile::kMostCount);
  EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Saved IRP: ")).Times(1));
}

TEST_F(SavedRun, IsLostWithAHeroWhoHasFallen) {
  StartRun();
  GoToRoom(3);
  // The damage is far above the hero's health, so the hero is dead when the game is launched
  // again.
  Health().TakeDamage(1e6f, {}, false, DamageSourceType::Any, TextType::DefaultDamage);
  Launch();
  EXPECT_FALSE(Hub::ProgressExists());
}

}  // namespace
}  // namespace Scripts
