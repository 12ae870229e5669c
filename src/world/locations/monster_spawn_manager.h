#pragma once

#include <map>
#include <vector>

#include "world/locations/level_preset.h"
#include "world/locations/monster_spawn_setting.h"

namespace Scripts {

/// A row of "WorldConfig": the waves of which one is drawn for a room, and how strong its enemies are.
struct RoomDataCell {
  int roomIndex = 0;
  std::vector<int> randomArrays;
  float statMultipulier = 1;
};

/// The rooms as the remote tables "MonsterArray" and "WorldConfig" fill them, read once at start-up. A world is a
/// location's index. A row that cannot be played is logged and left out, so that the location's own room serves.
class MonsterSpawnManager {
 public:
  static void Initialize();

  /// Whether the tables have a wave for that level.
  static bool HasWaves(int worldIndex, int levelIndex);
  /// The level's map with a wave drawn for it. The answer is shared, and holds until the next call.
  static const LevelPreset& GetPresetLevelPresentData(int worldIndex, int levelIndex);

  static void UpdateStatMultipulier(int worldIndex, int roomIndex);
  /// Scales the attack damage and the health of the current room's enemies.
  static float StatMultipulier();

  static const std::map<int, std::vector<RoomDataCell>>& LevelMonsterDictionary();
  static const std::vector<MonsterDataCell>& AllMonsterList();
};

}  // namespace Scripts
