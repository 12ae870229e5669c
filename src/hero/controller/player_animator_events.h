#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/hook.h"

namespace engine {
class Sound;
}

namespace Scripts {

/// Sits beside the hero's animator and turns the events of its clips into hooks, so that shots and the end of a run
/// keep time with the animation. It plays the footsteps itself.
class PlayerAnimatorEvents : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  engine::Hook<> rangeAttackCallBack;
  engine::Hook<> resetMeleeAttackState;
  engine::Hook<> meleeAttackCallBack;
  engine::Hook<> deathCallBack;

 private:
  void RangeAttackCallBack() { rangeAttackCallBack(); }
  void MeleeAttackCallBack() { meleeAttackCallBack(); }
  void ResetMeleeAttack() { resetMeleeAttackState(); }
  void DeathEvent() { deathCallBack(); }
  void FootStep();

  std::vector<engine::Ref<engine::Sound>> footStepSounds;
};

}  // namespace Scripts
