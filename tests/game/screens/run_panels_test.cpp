/*
 * Ends runs in each of the ways the game knows, by a fall, a cleared location or quitting, and
 * checks what the panels show and what the player keeps. Each test starts inside a run, sets the
 * room and the loot directly on the managers, and then changes the game state to bring up a panel.
 * Time matters too, since the panels stop it and have to set it going again.
 */
#include "game/screens/screens_test.h"
#include "hero/drops/drop_events.h"
#include "hero/run/player_level_manager.h"
#include "progression/account/game_level_manager.h"
#include "progression/heroes/hero_leveling_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "world/locations/location_manager.h"

namespace Scripts {
namespace {

class RunPanelsTest : public testing::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    Play();
  }

  // Leads to the offer of a revive, or straight to the results once the run has used its one.
  void Fall() { GameStateManager::SetCurrentState(GameState::PreLevelFailed); }
  static float Experience() { return GameLevelManager::GameLevelProgress().CurrentExperienceValue; }
};

TEST_F(RunPanelsTest, TheResultsGroupAndBankTheLootExactlyOnce) {
  const float coins = Coins();
  const std::size_t items = InventoryManager::ItemsInInventory().size();
  const ItemReviewData scroll = InventoryManager::GetRandomScroll();
  const int scrolls = InventoryManager::GetMaterialsCountMaterialType(scroll.MaterialType);
  LocationManager::LoadSavedProgress(23, 0);
  GameCurrencyManager::SetSessionCurrencyAmount(12.5f);
  for (int i = 0; i < 3; ++i) PubSubManager::Publish(CollectScrollEvent{scroll});
  PubSubManager::Publish(CollectBadgesEvent{InventoryManager::GetBadge()});
  PubSubManager::Publish(CollectWeaponEvent{InventoryManager::GetRandomItem()});
  // Going offline comes before the results, so the loot meets two occasions to be stored. The
  // totals after the restart must hold it once.
  PlayerLevelManager::OnPlayerGoesToOffline();

  Fall();
  player.Tap("Revive/Close");
  EXPECT_EQ(player.TextOf("Results/Ribbon"), "Stage");
  // The run stands at room 23, and the results count the 22 before it.
  EXPECT_EQ(player.TextOf("Results/Room"), "22");
  // Scrolls of one kind share an entry. The coins are shown without their fraction, but 12.5 are
  // banked.
  EXPECT_EQ(player.TextOf("Results/Loot"), "x12 | x3 | x1 | Lv.1");
  const float required = GameLevelManager::GameLevelProgress().RequiredExperienceValue;
  player.Wait(0.3f);
  // The share of the 50 rooms is taken from the level's requirement, and the session's coins are
  // added. A requirement of 100 would give 100 * 23 / 50 + 12.5 = 58.5.
  EXPECT_FLOAT_EQ(Experience(), required * 23 / 50 + 12.5f);

  Restart();
  EXPECT_FALSE(player.IsShown("Resume"));
  EXPECT_EQ(Coins(), coins + 12.5f);
  EXPECT_EQ(InventoryManager::ItemsInInventory().size(), items + 1);
  EXPECT_EQ(InventoryManager::GetMaterialsCountMaterialType(scroll.MaterialType), scrolls + 3);
  EXPECT_EQ(HeroLevelingManager::CrystalsCount(), 1);
}

TEST_F(RunPanelsTest, ClosingTheResultsAtOnceKeepsTheExperience) {
  LocationManager::ResetRoomIndex();
  GameCurrencyManager::SetSessionCurrencyAmount(7);
  GameStateManager::SetCurrentState(GameState::LevelFailed);
  EXPECT_EQ(player.TextOf("Results/Room"), "0");
  // Tapped without a wait, so the experience must not depend on the panel having been left open.
  // Room 0 adds nothing, which leaves the 7 coins.
  player.Tap("Results/Continue");
  player.Wait(1);
  EXPECT_EQ(Experience(), 7);
  EXPECT_EQ(engine::Time::Scale(), 1);
  EXPECT_TRUE(player.CanTap("World/Play"));
}

TEST_F(RunPanelsTest, OneReviveIsOfferedInARun) {
  // Two revives, so that one is left at the second fall. What holds back the offer then is the
  // limit for the run, not a lack of revives.
  PlayerLevelManager::CollectRevives(2);
  Fall();
  EXPECT_EQ(engine::Time::Scale(), 0);
  player.Tap("Revive/Bought");
  EXPECT_EQ(engine::Time::Scale(), 1);
  EXPECT_EQ(PlayerLevelManager::CollectedRevivesCount(), 1);

  Fall();
  EXPECT_FALSE(player.IsShown("Revive"));
  EXPECT_TRUE(player.IsShown("Results"));
}

TEST_F(RunPanelsTest, AClearedLocationUnlocksTheNext) {
  // One past the last room is how a cleared location is stored.
  LocationManager::LoadSavedProgress(LocationManager::kLastRoom + 1, 0);
  GameStateManager::SetCurrentState(GameState::LocationComplete);
  EXPECT_EQ(player.TextOf("Victory/Ribbon"), "World Cleared");
  EXPECT_EQ(player.TextOf("Victory/Room"), "MAX");
  EXPECT_EQ(LocationManager::LocationUnlockedIndexNormal(), 2);
}

TEST_F(RunPanelsTest, PauseGivesBackTheTimeItFoundAndQuittingBanksNothing) {
  const float coins = Coins();
  GameCurrencyManager::SetSessionCurrencyAmount(50);
  // A scale other than 1 tells giving back the found value apart from simply setting 1. Quitting,
  // further down, does set 1.
  engine::Time::SetScale(0.5f);
  player.Tap("Pause Button");
  EXPECT_EQ(engine::Time::Scale(), 0);
  player.Tap("Pause/Resume");
  EXPECT_EQ(engine::Time::Scale(), 0.5f);

  player.Tap("Pause Button");
  player.Tap("Pause/Quit");
  EXPECT_EQ(engine::Time::Scale(), 1);
  // The 50 coins of the session are dropped.
  EXPECT_EQ(Coins(), coins);
  EXPECT_TRUE(player.CanTap("World/Play"));
}

}  // namespace
}  // namespace Scripts
