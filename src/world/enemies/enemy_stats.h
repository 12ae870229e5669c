#pragma once

#include <string>
#include <string_view>

namespace engine {
class Fields;
}

namespace Scripts {

/// How one of an enemy's numbers grows through a run: by `multiplier` of its base for every whole `roomStep` rooms.
struct RoomGrowth {
  float multiplier = 0;
  float roomStep = 0;

  /// 1 when the step is 0 or less.
  float FactorIn(int roomIndex) const;
};

/// The numbers of an enemy that the remote table "NewMonsterStats" can tune. Its template gives the defaults.
struct EnemyStats {
  std::string name;
  float damage = 0;
  float contactDamage = 0;
  float attackRange = 0;
  float speed = 0;
  float moveTime = 0;
  float idleTime = 0;
  RoomGrowth healthGrowth;
  RoomGrowth damageGrowth;
  RoomGrowth contactGrowth;
  float damageReduction = 0;
  float internalMultiplier = 1;

  void Describe(engine::Fields& fields);
  /// These numbers, less those that the table's row gives.
  EnemyStats TunedBy(std::string_view enemyId) const;
};

}  // namespace Scripts
