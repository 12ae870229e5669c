/*
 * Strikes at places instead of along a line. Each marked place gets an indicator of its own, which
 * is handed the damage and carries on without the attack. The two kinds differ only in the places
 * they choose.
 */
#include "world/enemies/attacks/top_down_attacks.h"

#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/pathfinding/path_grid.h"
#include "world/rooms/projectiles/damage_area_indicator.h"

namespace Scripts {

void TopDownAreaAttack::Describe(engine::Fields& fields) {
  EnemyAttack::Describe(fields);
  fields.Required("damageAreaTemplate", damageAreaTemplate);
}

void TopDownAreaAttack::Mark(const engine::Vec3& place) const {
  engine::Instantiate(*damageAreaTemplate, place).Require<DamageAreaIndicator>().InitDamageAreaIndicator(DamageValue());
}

void TopDownPlayerAreaAttack::AttackAction() {
  PlayAttackSound();
  Mark(TargetPosition());
}

void TopDownRandomAreaAttack::Describe(engine::Fields& fields) {
  TopDownAreaAttack::Describe(fields);
  fields("damageAreasCountRange", damageAreasCountRange);
}

void TopDownRandomAreaAttack::AttackAction() {
  PlayAttackSound();
  const auto& nodes = engine::PathGrid::Active().Nodes();
  // An empty grid has no node to draw, so the blow is then only a sound.
  if (nodes.empty()) return;
  // The count is cut to a whole number: 3.9 marks three places. Each draw stands alone, so one
  // node can be marked twice.
  for (int left = int(engine::Random::Range(damageAreasCountRange.x, damageAreasCountRange.y)); left > 0; --left) {
    Mark(nodes[engine::Random::Range(0, int(nodes.size()) - 1)].position);
  }
}

}  // namespace Scripts
