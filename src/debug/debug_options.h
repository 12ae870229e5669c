#pragma once

#include <string>
#include <vector>

#include "device/screens/debug_entry.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace Scripts {

class EnemyController;

/// What the game offers in the debug console. An action that finds no room, hero or monster to act on says so in the
/// log and does nothing.
class DebugOptions {
 public:
  /// They refer to this object.
  std::vector<device::DebugEntry> Entries();

  /// Puts the monster of `MonsterIndex` in the middle of the room, and fills the read-outs from it a frame later.
  void SpawnMonster();
  static void AddAttackSpeed();
  static void LevelUp();
  static void Invincible();
  static void AddStones();
  static void AddAccountLevel();

  int MonsterIndex = 0;
  std::string MonsterName;
  std::string MonsterAttack;
  /// Stays empty: enemies have no such figure.
  std::string MonsterAttackSpeed;
  std::string MonsterHP;
  std::string MonsterCollisionDamage;
  std::string MonsterPowerLevel;

 private:
  engine::Routine ReadMonster(engine::Ref<EnemyController> enemy);
};

}  // namespace Scripts
