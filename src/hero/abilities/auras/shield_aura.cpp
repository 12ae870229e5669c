/*
 * Turns the shields by a step scaled to the frame time, and destroys enemy shots that enter their
 * triggers.
 */
#include "hero/abilities/auras/shield_aura.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "world/rooms/projectiles/enemy_bullet_behaviour.h"

namespace Scripts {

void ShieldAura::Describe(engine::Fields& fields) { fields("rotateSpeed", rotateSpeed); }

void ShieldAura::OnFrame() {
  Owner().SetLocalRotation(Owner().LocalRotation() * engine::FromYaw(rotateSpeed * engine::Time::Delta()));
}

void ShieldAura::OnTriggerEnter(engine::Collider& other) {
  // The collider may sit on a child of the shot, so the search goes up through the parents.
  // Whatever is no shot is ignored.
  if (auto* shot = other.Owner().GetInParents<EnemyBulletBehaviour>()) shot->DestroyBullet();
}

}  // namespace Scripts
