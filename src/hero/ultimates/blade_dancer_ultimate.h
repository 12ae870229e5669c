#pragma once

#include "hero/ultimates/ultimate_controller.h"

namespace Scripts {

class MeleeAttackBehaviour;

/// The ultimate that turns the hero's melee into a storm of strikes, standing or running.
class BladeDancerUltimate : public UltimateController {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void ApplyUltimate();
  void UltimateAttack();
  void DisableUltimate();

  /// The melee ring's colours meanwhile.
  engine::Color disabledColor;
  engine::Color enabledColor;
  float meleeCooldownTime = 0;
  /// The factor of each strike's damage.
  float damageDecreaseValue = 1;

  engine::Ref<MeleeAttackBehaviour> meleeAttackBehaviour;
};

}  // namespace Scripts
