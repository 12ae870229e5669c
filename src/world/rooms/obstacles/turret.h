#pragma once

#include "core/game_state/game_state.h"
#include "engine/assets/template.h"

namespace engine {
class Sound;
}

namespace Scripts {

class PlayerHealthBehaviour;

/// What both turrets share: they fire outwards through their muzzle, and fall silent for good when the room is cleared.
/// A shot's damage and speed are those of its template.
class Turret : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Keeps both for whoever set the turret up; its shots are not told of them.
  void SetUpValues(float damage, engine::Ref<PlayerHealthBehaviour> playerHealth) {
    damageToDeal = damage;
    playerHealthBehaviour = std::move(playerHealth);
  }

 protected:
  static constexpr float kQuarterTurn = 90;

  /// How many quarter turns a new turret makes; few are likelier than many.
  static int DrawQuarterTurns();

  void OnStart() override;
  void Shoot() const;

  float shootDelay = 2;
  float currentShootDelayTime = 0;

 private:
  void OnGameStateChanged(const GameStateChangeEvent& event);

  engine::Ref<engine::Template> bulletTemplate;
  engine::Ref<engine::Object> bulletRoot;
  engine::Ref<engine::Sound> shotSound;
  float damageToDeal = 0;
  engine::Ref<PlayerHealthBehaviour> playerHealthBehaviour;
};

}  // namespace Scripts
