#pragma once

#include "engine/assets/enum_names.h"

namespace Scripts {

enum class CurrentEnemyState { Default, Idle, Run, Aim, Attack, Death };

/// The values by which an enemy's animator picks its clips.
enum class CurrentAnimationState {
  Default = 0,
  DefaultMovement = 1,
  FirstMovement = 2,
  SecondMovement = 3,
  ThirdMovement = 4,
  DefaultAttack = 55,
  FirstAttack = 56,
  SecondAttack = 57,
  ThirdAttack = 58,
  DefaultAim = 105,
  FirstAim = 106,
  SecondAim = 107,
  ThirdAim = 108,
  Stun = 155,
  Death = 201,
};

}  // namespace Scripts

template <>
inline constexpr int engine::kEnumLimit<Scripts::CurrentAnimationState> = 202;
