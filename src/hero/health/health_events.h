#pragma once

namespace Scripts {

/// Heals the hero by so many points, or by that share of the maximum: 0.4 is 40 %.
struct HealPlayerEvent {
  float HealValue = 0;
  bool IsPercentValue = false;
};

/// A heart has reached the hero. It heals so many per cent of the maximum, and the regeneration talent on top.
struct HearthHealPlayerEvent {
  float HealValue = 0;
};

/// Raises the maximum by so many per cent of the base health.
struct HpUpEvent {
  float MaxHpIncreaseValue = 0;
  float MaxHpIncreaseByTalentValue = 0;
};

/// Lowers the maximum by so many points.
struct DegreesPlayerHp {
  float HpDegreesValue = 0;
};

/// The health that a resumed run was saved with.
struct SetSavedHealthValueEvent {
  float CurrentHealth = 0;
  float HealthDecreaseValue = 0;
};

/// The fallen hero may get up again.
struct ReviveEvent {};

}  // namespace Scripts
