#pragma once

#include "hero/abilities/ability_settings.h"

namespace Scripts {

/// The hero takes an ability, chosen just now or replayed from a saved run.
struct AddAbilityToPlayerEvent {
  engine::Ref<Scripts::AbilitySettings> AbilitySettings;
};

struct DamageIncreaseEvent {
  float DamageIncreaseValue = 0;
};

struct AttackSpeedMultiplierEvent {
  float AttackSpeedMultiplier = 0;
};

struct CritChanceUpEvent {
  float CritChanceIncreaseValue = 0;
  float CritIncreaseValue = 0;
};

}  // namespace Scripts
