#pragma once

#include <vector>

#include "world/enemies/attacks/enemy_attack.h"

namespace Scripts {

/// A volume of fire: it burns the hero on entering, and again after every delay.
class DamageArea : public engine::Component {
 public:
  /// Also switches its object on.
  void InitArea(float damageValue, float damageDealDelay);

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

  float damage = 0;
  float damageDelay = 0;
  float currentDelayTime = 0;
};

/// Swings round to the hero and keeps its `DamageArea`s alight from the blow to the end of the cycle.
class ModifiedMeleeAttack : public EnemyAttack {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnAttackState() override;
  void AttackAction() override;
  void AfterAttackAction() override;
  void DisableAllDamageAreas();

  std::vector<engine::Ref<DamageArea>> damageAreaList;
  float dealDamageDelay = 0;
};

}  // namespace Scripts
