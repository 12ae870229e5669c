#pragma once

#include <vector>

#include "engine/math/vectors.h"
#include "engine/scene/ref.h"
#include "world/locations/difficulty_type.h"
#include "world/locations/room_type.h"

namespace engine {
class Template;
}

namespace Scripts {

class LevelPreset;
class LocationPreset;
class LocationRewardsSettings;

/// Where the player stands: the selected location, the room of the run, and how far each location has been played.
///
/// It follows the game state, moving on a room whenever one is cleared, and stores every step of progress at once. A
/// location's *index* is the number that its asset states, from 1; its *position* is its place in `AllLocations`.
class LocationManager {
 public:
  /// The last room of every location. Room 0 is the entry.
  static constexpr int kLastRoom = 50;

  static void Initialize();

  // The room.
  static int CurrentRoomIndex();
  static RoomType CurrentRoomType();
  static const LevelPreset& CurrentLevelPreset();
  static int CurrentRoomTextureIndex();
  static void ResetRoomIndex();
  /// Goes back to a room that was cleared already; the next `PreGame` moves on from it.
  static void LoadSavedProgress(int roomIndex, int roomTextureIndex);

  static bool IsTutorialPassed();
  /// Goes back to room 0, but keeps the type and the template of the room that was to come.
  static void TutorialWasPassed();

  // The room's shell.
  static const engine::Ref<engine::Template>& CurrentLocationObject();
  /// Another shell than the last raises `NeedToChangeLocationEnvironment`.
  static void SetCurrentLocationObject(engine::Ref<engine::Template> shell);
  static bool NeedToChangeLocationEnvironment();
  static void SetNeedToChangeLocationEnvironment(bool value);

  // The selection.
  static const std::vector<engine::Ref<LocationPreset>>& AllLocations();
  static LocationPreset& CurrentLocation();
  static int CurrentLocationIndex();
  /// Selects the location that was last selected in that difficulty, and tells nobody.
  static void SetCurrentLocaion(DifficultyType type);
  static void ChangeLocation(int position);

  // Progress.
  /// After a completed location: unlocks the next where that is due, and selects the newest.
  static void OpenNextLocation();
  /// How many locations can be played.
  static int LocationUnlockedIndexNormal();
  static int LocationUnlockedIndexHardMode();
  /// The highest room reached in each location, by its index less 1.
  static const std::vector<int>& ProgressForLocations_NormalMode();
  static const std::vector<int>& ProgressForLocations_HardMode();
  /// The furthest location's index and its last cleared room.
  static engine::Vec2 ProgressRecord();
  static bool IsFirstWin();
  static bool HardModeEnable();
  /// Raised by `OpenNextLocation`, for the menu to take.
  static bool LocationComplete();
  static void SetLocationComplete(bool value);

  // Challenges.
  static const LocationRewardsSettings& LocationRewards();
  static bool CheckIfCanGetReward();
  /// (-1, -1) when all are claimed.
  static engine::Vec2 GetCurrentGoalForReward();
  static void GetReward();
};

}  // namespace Scripts
