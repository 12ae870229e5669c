#pragma once

#include "world/enemies/attacks/enemy_attack.h"

namespace Scripts {

/// An attack that marks places on the floor, onto which bullets then fall.
class TopDownAreaAttack : public EnemyAttack {
 public:
  void Describe(engine::Fields& fields) override;

 protected:
  void Mark(const engine::Vec3& place) const;

 private:
  engine::Ref<engine::Template> damageAreaTemplate;
};

/// Marks the place where the hero stands.
class TopDownPlayerAreaAttack : public TopDownAreaAttack {
 private:
  void AttackAction() override;
};

/// Marks several nodes of the room's grid, wherever they are.
class TopDownRandomAreaAttack : public TopDownAreaAttack {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void AttackAction() override;

  engine::Vec2 damageAreasCountRange;
};

}  // namespace Scripts
