/*
 * Waits on the floor mark, drops a bullet above it and removes the mark. The damage is read only
 * after the wait, so InitDamageAreaIndicator must be called before the delay ends.
 */
#include "world/rooms/projectiles/damage_area_indicator.h"

#include "engine/assets/fields.h"
#include "world/rooms/projectiles/enemy_bullet_behaviour.h"

namespace Scripts {
namespace {

constexpr float kDropHeight = 20;

}  // namespace

void DamageAreaIndicator::Describe(engine::Fields& fields) {
  fields.Required("fallingBulletTemplate", fallingBulletTemplate);
  fields("spawnBulletDelay", spawnBulletDelay);
}

engine::Routine DamageAreaIndicator::CallBulletDown() {
  co_await engine::Seconds{spawnBulletDelay};
  // Values not named here keep their defaults, among them a speed of 0 and no ricochet.
  engine::Instantiate(*fallingBulletTemplate, Owner().Position() + engine::kUp * kDropHeight)
      .Require<EnemyBulletBehaviour>()
      .SetBulletValues({.damage = damageValue});
  Owner().Destroy();
}

}  // namespace Scripts
