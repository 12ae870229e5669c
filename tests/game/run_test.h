#pragma once

#include <functional>
#include <string_view>

#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "engine/scene/scene.h"
#include "game/game_test.h"
#include "hero/abilities/ability_type.h"
#include "hero/controller/player_controller.h"
#include "hero/health/player_health_behaviour.h"
#include "hero/run/player_level_manager.h"
#include "world/enemies/enemy_controller.h"

namespace testing {

/// A test of a run in the real scene. The game is launched with the tutorial done, and no hit is ever critical.
class RunTest : public GameTest {
 protected:
  void BeforeStart() override;

  /// Wears that item, common and at level 0. Like `ChooseHero`, it counts from the next `StartRun`.
  static void Equip(std::string_view itemName);
  static void ChooseHero(std::string_view name);

  /// Starts a run, and waits until its entry room stands open.
  void StartRun();
  /// Starts a run and a fight in the empty entry room, with the hero in the middle at (0, 0, 0).
  void StartEmptyFight();
  /// Leaves the present room for that one, with its enemies.
  void GoToRoom(int roomIndex);
  bool RunUntilState(Scripts::GameState state, float seconds = 30);

  /// Adds an enemy to the room, and lets it start.
  Scripts::EnemyController& AddEnemy(std::string_view templatePath, engine::Vec3 position);
  /// Adds an enemy that neither moves, nor is pushed, nor hurts, nor dies unless `Kill`ed.
  Scripts::EnemyController& AddDummy(engine::Vec3 position);
  static float HealthLost(const Scripts::EnemyController& enemy);
  static void Kill(Scripts::EnemyController& enemy);
  /// Kills every enemy, takes no ability that is offered for it, and waits for the door to open.
  void ClearRoom();

  /// Takes an ability as if it had been chosen, and lets its effect start.
  void Take(Scripts::AbilityType type);

  // A finger on the joystick. Each takes one frame.
  void Press();
  void Drag(engine::Vec2 offset);
  void Release();
  /// A touch that is too slow to be half of a double press. The hero takes aim anew.
  void Nudge();

  static Scripts::PlayerController& Hero() { return *Scripts::PlayerLevelManager::PlayerController(); }
  static Scripts::PlayerHealthBehaviour& Health() { return *Scripts::PlayerLevelManager::PlayerHealth(); }
  static float HitDamage() { return float(Scripts::PlayerLevelManager::CurrentRangeDamage()); }
  /// Everything with such a component at the top of the scene, oldest first.
  template <class T>
  static std::vector<T*> Loose() {
    std::vector<T*> found;
    for (const auto& object : engine::Scene::Root().Children()) {
      if (T* component = object->template Get<T>()) found.push_back(component);
    }
    return found;
  }
};

}  // namespace testing
