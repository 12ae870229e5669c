/*
 * Drives the display of a run mostly by publishing the events that the game would send, and reads
 * the result from the widgets, the game state or further events. The tests lean on time: a fade
 * lies between the request for a room and its loading, and the checks fall before, during or after
 * it. `HudTest` begins inside a run, while `HudOpeningTest` stays in the menu so that it can watch
 * the run open.
 */
#include "core/ui/boss_health_events.h"
#include "core/ui/load_next_room_event.h"
#include "engine/render/graphics.h"
#include "engine/ui/image.h"
#include "game/screens/screens_test.h"
#include "hero/choices/choice_events.h"
#include "hero/run/player_level_manager.h"
#include "hero/ultimates/ultimate_events.h"
#include "world/locations/location_manager.h"
#include "world/rooms/room_events.h"

namespace Scripts {
namespace {

class HudTest : public testing::ScreensTest {
 protected:
  // The listener is added after `Play`, so that `roomsLoaded` counts only rooms that follow the
  // entry room.
  void SetUp() override {
    ScreensTest::SetUp();
    Play();
    PubSubManager::RegisterListener<LoadNextRoomEvent>([this] { ++roomsLoaded; }, true);
  }

  /// As if the room before it had just been cleared.
  void HeadForBoss() {
    LocationManager::LoadSavedProgress(9, 0);
    PubSubManager::Publish<BlinkScreenEvent>();
  }

  int roomsLoaded = 0;
};

using HudOpeningTest = testing::ScreensTest;

/// The first room comes in behind the white that opens a run. The display is told, so that it makes the room ready
/// unseen; the white stays whole for three frames and then fades.
TEST_F(HudOpeningTest, TheWhiteThatOpensARunHoldsThreeFramesAndFades) {
  // Takes whatever notice is left from before, so that the one expected below comes from this
  // press.
  engine::Graphics::TakeWorldExpectedSoon();
  player.Press(playtest::Driver::CenterOf(player.Require("World/Play")));
  player.RunFrames(1);
  player.Release();
  player.RunFrames(1);
  EXPECT_TRUE(engine::Graphics::TakeWorldExpectedSoon());
  const engine::Image& white = player.Require("HUD/Blink").Require<engine::Image>();
  int wholeFrames = 0;
  // The bound of 30 frames ends the loop even if the white never fades.
  for (; white.Alpha() == 1 && wholeFrames < 30; ++wholeFrames) player.RunFrames(1);
  EXPECT_EQ(wholeFrames, 3);
  player.Wait(0.25f);
  EXPECT_EQ(white.Alpha(), 0);
}

// The second event comes 0.1 seconds into the fade of the first, before any room is loaded. It
// must neither queue another change nor stop the one under way.
TEST_F(HudTest, ASecondEntryIntoTheExitChangesNoSecondRoom) {
  PubSubManager::Publish<BlinkScreenEvent>();
  player.Wait(0.1f);
  EXPECT_EQ(roomsLoaded, 0);
  PubSubManager::Publish<BlinkScreenEvent>();
  player.Wait(0.6f);
  EXPECT_EQ(roomsLoaded, 1);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game);
}

// The room loads only at the end of the fade, so the state has to be looked at again by then.
// Otherwise a room would load behind the menu.
TEST_F(HudTest, NoRoomFollowsARunThatEndedDuringTheFade) {
  PubSubManager::Publish<BlinkScreenEvent>();
  GameStateManager::SetCurrentState(GameState::Menu);
  player.Wait(0.6f);
  EXPECT_EQ(roomsLoaded, 0);
  EXPECT_TRUE(player.CanTap("World/Play"));
}

TEST_F(HudTest, ToastsWaitForTimeToRunAndFollowEachOther) {
  engine::Time::SetScale(0);
  PubSubManager::Publish(ShowNotificationEvent{"First", "one"});
  player.Wait(2);
  EXPECT_FALSE(player.IsShown("HUD/Toast"));
  engine::Time::SetScale(1);
  player.RunFrames(2);
  // Published while the first toast is up, so it has to queue. The first still shows after 1.3
  // seconds and has given way by 1.7.
  PubSubManager::Publish(ShowNotificationEvent{"Second", "two"});
  player.Wait(1.3f);
  EXPECT_EQ(player.TextOf("HUD/Toast"), "First | one");
  player.Wait(0.4f);
  EXPECT_EQ(player.TextOf("HUD/Toast"), "Second | two");
  player.Wait(1.6f);
  EXPECT_FALSE(player.IsShown("HUD/Toast"));
}

TEST_F(HudTest, ALevelGainedOnTheWayToTheBossStillOpensItsChoice) {
  HeadForBoss();
  // Puts the level-up inside the fade, before the boss room is there; the choice has to survive
  // the change of room.
  player.Wait(0.1f);
  PlayerLevelManager::LevelUp();
  player.WaitFor("Boss Bar");
  player.WaitFor("Level Up Choice", 2);
}

TEST_F(HudTest, TheBossBarChargesTheUltimateUntilItIsEmpty) {
  HeadForBoss();
  player.WaitFor("Boss Bar");
  std::vector<float> charges;
  PubSubManager::RegisterListener<IncreaseUltimateProgressEvent>(
      [&](const IncreaseUltimateProgressEvent& event) { charges.push_back(event.IncreaseUltimateProgressValue); },
      true);
  PubSubManager::Publish(SetBossHealthEvent{200});
  PubSubManager::Publish(BossHealthChangeEvent{50});
  // 50 damage out of 200 leaves 150 / 200 = 0.75 of the bar.
  EXPECT_EQ(player.Require("Boss Bar/Fill").Require<engine::Image>().Fill(), 0.75f);
  for (const float damage : {200.0f, 10.0f}) PubSubManager::Publish(BossHealthChangeEvent{damage});
  // Charge is damage as a percentage of full health: 50 / 200 gives 25 and 200 / 200 gives 100,
  // although only 150 health was left. The last hit finds the bar empty and sends nothing.
  EXPECT_THAT(charges, testing::ElementsAre(25, 100));
}

}  // namespace
}  // namespace Scripts
