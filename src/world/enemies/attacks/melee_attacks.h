#pragma once

#include <vector>

#include "world/enemies/attacks/enemy_attack.h"

namespace Scripts {

class MeleeDamageArea;

/// A blow that arms every `MeleeDamageArea` below the enemy until its cycle ends, and hits once at most. It does not
/// turn to the hero.
class MeleeAttack : public EnemyAttack {
 protected:
  void OnCreate() override;
  void AttackAction() override;
  void AfterAttackAction() override;
  virtual void DisableAllDamageAreas();

 private:
  std::vector<engine::Ref<MeleeDamageArea>> damageAreaList;
};

/// Jaws that are always ready: whatever the enemy is doing, they bite again a moment after each bite.
class BiteAttack : public MeleeAttack {
 private:
  static constexpr float kRearmDelay = 0.75f;

  void OnCreate() override;
  void DisableAllDamageAreas() override;
  engine::Routine EnableOnes();

  /// Shared by all the countdowns that are running.
  float currentDamageDealDelay = kRearmDelay;
};

/// A blow that is aimed at the hero.
class HitAttack : public MeleeAttack {
 private:
  void OnAimState() override;
  void OnAttackState() override;
};

/// An aimed blow that throws the whole enemy forwards, the harder the greater its attack range.
class ChargeAttack : public HitAttack {
 private:
  void AttackAction() override;
};

}  // namespace Scripts
