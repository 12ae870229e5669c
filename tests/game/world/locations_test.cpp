/*
 * Checks how progress through rooms and locations is counted, stored and repaired, when hard mode
 * opens, and how table rows set the waves and the difficulty. No fights are played: the tests set
 * the game states that a cleared room would pass through. Launch starts the game again, which
 * brings stored progress back and lets BeforeStart add the rows a test has prepared.
 */
#include "core/game_state/game_state_manager.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_file.h"
#include "framework/global_context.h"
#include "game/event_recorder.h"
#include "game/game_test.h"
#include "world/enemies/enemy_manager.h"
#include "world/locations/game_difficulty_manager.h"
#include "world/locations/location_manager.h"
#include "world/locations/location_preset.h"
#include "world/locations/monster_spawn_manager.h"

namespace Scripts {
namespace {

using engine::SaveFile;
using engine::Vec2;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::RulesTest;

class Locations : public RulesTest {
 protected:
  void BeforeStart() override {
    for (const auto& [table, row] : rows) Brimsel::GlobalContext::Flight().FlightData().at(table).AddData(row);
  }

  // A room counts as cleared when PreGame is followed by LevelComplete, so each turn of the loop
  // moves progress on by one room.
  static void ClearRooms(int count) {
    for (int i = 0; i < count; ++i) {
      GameStateManager::SetCurrentState(GameState::PreGame);
      GameStateManager::SetCurrentState(GameState::LevelComplete);
    }
  }
  static void Complete(int position) {
    LocationManager::ChangeLocation(position);
    // Rooms count from 0 to kLastRoom, which makes one more room than the constant says.
    ClearRooms(LocationManager::kLastRoom + 1);
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_EQ(GameStateManager::CurrentState(), GameState::LocationComplete);
    LocationManager::OpenNextLocation();
    GameStateManager::SetCurrentState(GameState::Menu);
  }

  // Pairs of a table's name and a row. They must be set before Launch, and the table must exist,
  // because at throws for an unknown name.
  std::vector<std::pair<std::string, std::string>> rows;
};

TEST_F(Locations, ProgressIsStoredAndOpensTheChallenges) {
  // Ten clears pass rooms 0 to 9 and leave the boss of room 10 as the current room. The reward is
  // due only after the eleventh.
  ClearRooms(10);
  EXPECT_EQ(LocationManager::CurrentRoomType(), RoomType::BossLevel);
  EXPECT_FALSE(LocationManager::CheckIfCanGetReward());
  ClearRooms(1);
  // By now the location's damage multiplier has been added twice.
  EXPECT_FLOAT_EQ(EnemyManager::CurrentDamageMultiplier(),
                  1 + 2 * LocationManager::CurrentLocation().EnemyDamageMultiplier());
  Launch();
  EXPECT_EQ(LocationManager::ProgressRecord(), Vec2(1, 10));
  // The list holds one more than the number of the furthest room, so room 10 is stored as 11.
  // Locations not yet played hold 1.
  EXPECT_THAT(LocationManager::ProgressForLocations_NormalMode(), ElementsAre(11, 1, 1, 1));
  EXPECT_THAT(LocationManager::ProgressForLocations_HardMode(), Each(1));
  EXPECT_TRUE(LocationManager::CheckIfCanGetReward());

  SaveFile::Save("CurrentRewardIndex", 20);
  EXPECT_FALSE(LocationManager::CheckIfCanGetReward());
  // With no reward left to reach, the goal is (-1, -1).
  EXPECT_EQ(LocationManager::GetCurrentGoalForReward(), Vec2(-1));
}

TEST_F(Locations, CompletingOneOpensTheNextAndTheThirdOpensHardMode) {
  Complete(0);
  Complete(1);
  EXPECT_TRUE(LocationManager::IsFirstWin());
  EXPECT_FALSE(LocationManager::HardModeEnable());
  Complete(2);
  // The first location is completed a second time, so this is no first win, and the record below
  // stays at room 50 of location 3.
  Complete(0);
  EXPECT_FALSE(LocationManager::IsFirstWin());
  Launch();
  EXPECT_TRUE(LocationManager::HardModeEnable());
  // This index counts from 1, while ChangeLocation takes a position that counts from 0.
  EXPECT_EQ(LocationManager::CurrentLocationIndex(), 4);
  EXPECT_EQ(LocationManager::ProgressRecord(), Vec2(3, 50));
  EXPECT_EQ(LocationManager::LocationUnlockedIndexHardMode(), 1);
}

// Normal mode has opened two locations. Completing both in hard mode would open a third, but the
// count stays at 2 until normal mode gets further.
TEST_F(Locations, HardModeOpensNoMoreThanNormalMode) {
  Complete(0);
  PubSubManager::Publish(DifficultyEvent{DifficultyType::HardMode, 1});
  Complete(0);
  Complete(1);
  EXPECT_EQ(LocationManager::LocationUnlockedIndexHardMode(), 2);
  EXPECT_THAT(LocationManager::ProgressForLocations_HardMode(), ElementsAre(51, 51, 1, 1));
}

// Numbers outside the locations move to the nearest end: those above 4 become 4, and -1 becomes 1.
// The progress list with its single entry is filled up with 1, and three clears in the fourth
// location then raise its last entry to 3.
TEST_F(Locations, StoredValuesThatFitNoLocationAreMadeToFit) {
  SaveFile::Save("LSLI", 9);
  SaveFile::Save("LULL", 12);
  SaveFile::Save("LastUnlockedLocation_HardMode", -1);
  SaveFile::Save("ProgressForLocations", std::vector{7});
  SaveFile::Save("CurrentRewardIndex", -3);
  Launch();
  EXPECT_EQ(LocationManager::CurrentLocationIndex(), 4);
  EXPECT_EQ(LocationManager::LocationUnlockedIndexNormal(), 4);
  EXPECT_EQ(LocationManager::LocationUnlockedIndexHardMode(), 1);
  EXPECT_FALSE(LocationManager::CheckIfCanGetReward());
  ClearRooms(3);
  EXPECT_THAT(LocationManager::ProgressForLocations_NormalMode(), ElementsAre(7, 1, 1, 3));
}

TEST_F(Locations, ARowThatCannotBePlayedLeavesTheRoomToItsLocation) {
  // Only array 900 and row 101 can be played; a comma at the end does no harm. The other eight are
  // skipped: 901 names a monster that does not exist, 902 has an empty entry, rooms 2 and 3 refer
  // to those two arrays, 77777 is no array, room 6 has an empty first wave, row 107 has no World,
  // and row 401 is for world 4.
  rows = {{"MonsterArray", "pk_Id=900;Monster_Array=7,7,;"},
          {"MonsterArray", "pk_Id=901;Monster_Array=999;"},
          {"MonsterArray", "pk_Id=902;Monster_Array=1,,2;"},
          {"WorldConfig", "pk_Id=101;World=1;Room=1;Waves=900;"},
          {"WorldConfig", "pk_Id=102;World=1;Room=2;Waves=901;StatMultiplier=5;"},
          {"WorldConfig", "pk_Id=103;World=1;Room=3;Waves=902;StatMultiplier=5;"},
          {"WorldConfig", "pk_Id=104;World=1;Room=4;Waves=77777;StatMultiplier=5;"},
          {"WorldConfig", "pk_Id=106;World=1;Room=6;Waves=,900;StatMultiplier=5;"},
          {"WorldConfig", "pk_Id=107;Room=7;Waves=900;StatMultiplier=5;"},
          {"WorldConfig", "pk_Id=401;World=4;Room=1;Waves=900;StatMultiplier=5;"}};
  Launch();
  EXPECT_THAT(logLines, Contains(HasSubstr("is skipped")).Times(8));
  EXPECT_FALSE(MonsterSpawnManager::HasWaves(4, 1));

  LocationManager::LoadSavedProgress(1, 0);
  // Entries of Monster_Array are places counted from 0, so 7 means the eighth monster, and 7,7
  // asks for it twice.
  const auto& eighth = MonsterSpawnManager::AllMonsterList().at(7).MonsterTemplate;
  EXPECT_THAT(LocationManager::CurrentLevelPreset().AvailableEnemyTemplates(), ElementsAre(eighth, eighth));
  EXPECT_EQ(MonsterSpawnManager::StatMultipulier(), 1) << "a missing multiplier counts as 1";
  // These rooms keep the monsters of their location, and the StatMultiplier of 5 in their skipped
  // rows must not stay behind on its own.
  for (const int room : {2, 3, 4, 6, 7}) {
    LocationManager::LoadSavedProgress(room, 0);
    EXPECT_EQ(LocationManager::CurrentLevelPreset().AvailableEnemyTemplates(),
              LocationManager::CurrentLocation().LocationLevelsList()[room].AvailableEnemyTemplates());
    EXPECT_EQ(MonsterSpawnManager::StatMultipulier(), 1);
  }
}

TEST_F(Locations, TheDifficultyFollowsTheSelectionAlsoAfterAReload) {
  // The row called late covers the same world and difficulty as row 11 but does not replace it:
  // the attack factor stays 3. Row 11 names no health factor, which counts as 1.
  rows = {{"DifficultySetting", "pk_Id=11;WorldIndex=1;DifficultyType=1;AttackMultipulier=3;"},
          {"DifficultySetting", "pk_Id=21;WorldIndex=2;DifficultyType=1;AttackMultipulier=7;HealthMultipulier=8;"},
          {"DifficultySetting", "pk_Id=late;WorldIndex=1;DifficultyType=1;AttackMultipulier=9;"}};
  Launch();
  const GameDifficultyManager& difficulty = GameDifficultyManager::Instance();
  // Calls the hook of an unloaded scene by hand. The manager has to keep answering DifficultyEvent
  // after it.
  engine::Scene::Unloaded()();
  PubSubManager::Publish(DifficultyEvent{DifficultyType::HardMode, 1});
  EXPECT_EQ(difficulty.DifficultyMultipulier_ATK, 3);
  EXPECT_EQ(difficulty.DifficultyMultipulier_HP, 1);
  LocationManager::ChangeLocation(1);
  EXPECT_EQ(difficulty.DifficultyMultipulier_HP, 8);
  // No row covers location 99, so the factor falls back to 1 instead of keeping the 7 of the
  // second location.
  PubSubManager::Publish(DifficultyEvent{DifficultyType::HardMode, 99});
  EXPECT_EQ(difficulty.DifficultyMultipulier_ATK, 1);
}

}  // namespace
}  // namespace Scripts
