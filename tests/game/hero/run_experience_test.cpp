/*
 * Checks how a run turns experience into levels, what each room pays, and which allowances outlast
 * a launch. The tests drive the static PlayerLevelManager directly. A gained level leaves a choice
 * open until AfterAbilitySelect closes it, so progress is read on both sides of that call. Needed
 * amounts come from the PlayerLevelProgression asset, so expectations follow its tuning.
 */
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "engine/assets/assets.h"
#include "engine/time/clock.h"
#include "game/event_recorder.h"
#include "game/game_test.h"
#include "hero/run/player_level_manager.h"
#include "hero/run/player_level_progression.h"

namespace Scripts {
namespace {

using Hub = PlayerLevelManager;

class RunExperience : public testing::RulesTest {
 protected:
  static const PlayerLevelProgression& Progression() {
    return engine::Assets::Load<PlayerLevelProgression>("PlayerLevelProgress/PlayerLevelProgress");
  }
  static float Need(int level) { return Progression().Need(level); }
};

// The first gain fills level 0 with 30 to spare, and 5 more arrive while the choice is open. Both
// are held back, so progress reads 0 until the choice is made and 30 + 5 = 35 after it.
TEST_F(RunExperience, OverflowAndWhatArrivesDuringTheChoiceCountAfterIt) {
  Hub::GetExperience(Need(0) + 30);
  Hub::GetExperience(5);
  EXPECT_EQ(Hub::PlayerCurrentLevel(), 1);
  EXPECT_EQ(Hub::CurrentExperienceProgress(), 0);
  Hub::AfterAbilitySelect();
  EXPECT_FLOAT_EQ(Hub::CurrentExperienceProgress(), 35);
}

// The surplus of 5 * Need(1) could pay for another level at once; cut to Need(1) / 5, it leaves
// the hero at level 1.
TEST_F(RunExperience, AnOverflowWorthAWholeLevelIsCutToAFifthOfOne) {
  Hub::GetExperience(Need(0) + 5 * Need(1));
  Hub::AfterAbilitySelect();
  EXPECT_EQ(Hub::PlayerCurrentLevel(), 1);
  EXPECT_FLOAT_EQ(Hub::CurrentExperienceProgress(), Need(1) / 5);
}

TEST_F(RunExperience, LevelsEndAtTheLastOne) {
  testing::EventRecorder<PlayerLevelMaxEvent> announcements;
  // Three gains more than there are levels: those past the last must neither raise the level nor
  // announce the maximum again.
  for (int gain = 0; gain < Progression().MaxLevel() + 3; ++gain) {
    Hub::LevelUp();
    Hub::AfterAbilitySelect();
  }
  EXPECT_EQ(Hub::PlayerCurrentLevel(), Progression().MaxLevel());
  EXPECT_EQ(announcements.Count(), 1);
}

TEST_F(RunExperience, AChoiceLeftOpenDoesNotBlockTheNextRunsLevels) {
  Hub::LevelUp();
  GameStateManager::SetCurrentState(GameState::Menu);
  EXPECT_EQ(Hub::PlayerCurrentLevel(), 0);
  Hub::LevelUp();
  EXPECT_EQ(Hub::PlayerCurrentLevel(), 1);
}

TEST_F(RunExperience, TheFoughtRoomsOfALocationPayForEveryLevel) {
  Hub::CalculateExperienceForWorld();
  ASSERT_EQ(Hub::ExperienceForEntireWorld().size(), 50u);
  float unpaid = 0;
  for (int level = 0; level < Progression().MaxLevel(); ++level) unpaid += Need(level);
  for (const auto& [value, room] : Hub::ExperienceForEntireWorld()) {
    EXPECT_EQ(value == 0, room % 10 == 5) << room;
    // Rooms ending in 5 pay nothing, and rooms up to 48 alone must cover the sum of all level
    // needs.
    if (room <= 48) unpaid -= value;
  }
  EXPECT_NEAR(unpaid, 0, 0.1f);
}

using RunAllowances = testing::RulesTest;

TEST_F(RunAllowances, TheWheelsVideosComeBackWithANewDayAndBoughtRevivesStay) {
  Hub::SetRemainRvForWheel(2);
  Hub::CollectRevives(3);
  Hub::OnPlayerReviveForCollected();
  Launch();
  EXPECT_EQ(Hub::RemainRvForWheel(), 2);

  engine::Clock::Advance(engine::TimeSpan::FromDays(3));
  Launch();
  // The second launch on the same day must not change the refilled 5. Of the three revives
  // collected, one was spent, which leaves 2.
  Launch();
  EXPECT_EQ(Hub::RemainRvForWheel(), 5);
  EXPECT_EQ(Hub::FirstLoadDate(), 3);
  EXPECT_EQ(Hub::CollectedRevivesCount(), 2);
}

}  // namespace
}  // namespace Scripts
