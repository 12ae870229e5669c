#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Scripts {

class EnemyController;

/// The living enemies of the room. It answers the hero's questions about them, ends the room when the last is gone,
/// and holds the multipliers that grow with every bonus and boss room of a run.
class EnemyManager {
 public:
  static void Initialize();

  static void InitializeEnemy(EnemyController* enemyController);
  /// Counts the kill and announces it, whether the enemy was listed or not.
  static void RemoveEnemy(EnemyController& enemyController);

  /// Null when there is no enemy, and also when the nearest one cannot be targeted.
  static engine::Object* NearestEnemy(const engine::Vec3& playerPosition);
  /// As above, among the others within a bounce of this one.
  static engine::Object* NearestEnemy(const EnemyController& controller);
  /// All of them, targetable or not, the nearest first.
  static std::vector<engine::Object*> GetMultipleNearestEnemies(const engine::Vec3& playerPosition);
  static bool IsAnyEnemy();
  /// Counts also those that were destroyed without dying.
  static int EnemiesCount();

  static float CurrentHealthMultiplier();
  static float CurrentDamageMultiplier();
  /// Raises the multipliers for a run that is resumed in the current room.
  static void CalculateAfterSaveLoad();

  static float TimeMultiplier();
  static float EnemiesTime();
  static void NormalizeSpeed();
  static void SlowDown();
};

}  // namespace Scripts
