/*
 * Keeps a list, without duplicates, of the enemy colliders inside the trigger and reports each
 * contact through inTriggerEnter.
 */
#include "hero/melee/melee_attack_controller.h"

#include <algorithm>

#include "core/tags.h"
#include "engine/physics/collider.h"

namespace Scripts {

void MeleeAttackController::OnTriggerStay(engine::Collider& other) {
  if (!other.HasTag(Tags::Enemy)) return;
  const engine::Ref<engine::Collider> enemy = other;
  if (std::ranges::count(collidersInTrigger, enemy) == 0) collidersInTrigger.push_back(enemy);
  // The enemy is listed first, so listeners already find it there.
  inTriggerEnter();
}

void MeleeAttackController::OnTriggerExit(engine::Collider& other) { std::erase(collidersInTrigger, &other); }

}  // namespace Scripts
