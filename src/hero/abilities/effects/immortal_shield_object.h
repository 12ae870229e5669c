#pragma once

#include "hero/abilities/ability.h"

namespace Scripts {

class PlayerHealthBehaviour;

/// A child of the hero that makes it invulnerable in a repeating cycle. Its collider is on while it protects; one that
/// is authored on protects at once.
class ImmortalShieldObject : public Ability {
 public:
  void Describe(engine::Fields& fields) override;

  /// Starts the present phase afresh, in place of the cycle that was running.
  void ResetAbility();

 private:
  void OnCreate() override;
  void OnEnable() override { ResetAbility(); }
  void OnFrame() override;

  engine::Routine StartCycle();
  void Switch(bool isOn);

  float rotateSpeed = 0;
  engine::Ref<engine::Object> rotatableObject;
  float enableTime = 0;
  float disableTime = 0;

  engine::Ref<PlayerHealthBehaviour> playerHealthController;
  engine::Ref<engine::Collider> shieldCollider;
};

}  // namespace Scripts
