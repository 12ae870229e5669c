/*
 * Describes a shot's settings and scales its damage and speed when they are asked for. The fields
 * hold unscaled values, so callers that need the multipliers must use the methods.
 */
#include "world/rooms/projectiles/bullet_settings.h"

#include "engine/assets/fields.h"
#include "world/enemies/enemy_manager.h"

namespace Scripts {

void BulletSettings::Describe(engine::Fields& fields) {
  fields("bulletTemplate", bulletTemplate);
  fields("bulletDamage", bulletDamage);
  fields("bulletSpeed", bulletSpeed);
  fields("knockBackForce", knockBackForce);
  fields("ricochetCount", ricochetCount);
}

// A damage of 10 under a multiplier of 1.5 gives 15.
float BulletSettings::BulletDamage() const { return bulletDamage * EnemyManager::CurrentDamageMultiplier(); }

float BulletSettings::BulletSpeed() const { return bulletSpeed * EnemyManager::TimeMultiplier(); }

}  // namespace Scripts
