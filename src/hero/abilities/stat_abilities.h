#pragma once

#include "hero/abilities/ability.h"

namespace Scripts {

/// An ability that changes one number of the hero: it announces its amount when it first runs, and is gone.
class StatAbility : public Ability {
 private:
  void OnStart() override;
  virtual void Announce() const = 0;
};

/// Raises the maximum health by a percentage of the base health, and heals as much.
class HpUp : public StatAbility {
 public:
  void Describe(engine::Fields& fields) override;

  float HealValue() const { return healValue; }
  void SetHealValue(float value) { healValue = value; }

 private:
  void Announce() const override;

  float healValue = 20;
};

/// Adds a share to the run's attack boost. The run reads the share from the template.
class DamageUp : public StatAbility {
 public:
  void Describe(engine::Fields& fields) override;

  float DamageMultiplierPercent() const { return damageMultiplierPercent; }
  void SetDamageMultiplierPercent(float value) { damageMultiplierPercent = value; }

 private:
  void Announce() const override;

  float damageMultiplierPercent = 0;
};

/// Adds a share of the weapon's attack speed, of which each further copy gives less.
class AttackSpeedUp : public StatAbility {
 public:
  void Describe(engine::Fields& fields) override;

  float AttackSpeedMultiplierPercent() const { return attackSpeedMultiplierPercent; }
  void SetAttackSpeedMultiplierPercent(float value) { attackSpeedMultiplierPercent = value; }

 private:
  void Announce() const override;

  float attackSpeedMultiplierPercent = 0;
};

/// Adds percentage points to the critical chance, and to the critical multiplier. The run reads both from the template.
class CritUp : public StatAbility {
 public:
  void Describe(engine::Fields& fields) override;

  float CritChanceIncreaseValue() const { return critChanceIncreaseValue; }
  void SetCritChanceIncreaseValue(float value) { critChanceIncreaseValue = value; }
  float CritIncreaseValue() const { return critIncreaseValue; }
  void SetCritIncreaseValue(float value) { critIncreaseValue = value; }

 private:
  void Announce() const override;

  float critChanceIncreaseValue = 0;
  float critIncreaseValue = 0;
};

/// Heals a fixed share of the maximum health.
class Heal : public StatAbility {
  static constexpr float kHealValue = 0.4f;

  void Announce() const override;
};

}  // namespace Scripts
