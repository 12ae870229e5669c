#pragma once

#include <vector>

#include "world/enemies/attacks/enemy_attack.h"

namespace Scripts {

/// Calls two more enemies at every blow. The last template of a list of several is never drawn.
class SummonEnemies : public EnemyAttack {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void AttackAction() override;

  std::vector<engine::Ref<engine::Template>> enemyTemplate;
};

}  // namespace Scripts
