/*
 * A player bullet that changes its size as it flies and, on a hit, shakes the camera, pushes the
 * enemy and deals a damage of its own reckoning. Its Describe calls the base version, without
 * which the common bullet fields would not be read.
 */
#include "hero/bullets/hollowspire_bullet_behaviour.h"

#include "core/events/pub_sub_manager.h"
#include "core/math/angle_utilities.h"
#include "engine/assets/fields.h"
#include "engine/time/time.h"
#include "hero/camera/shake_camera_event.h"
#include "hero/run/player_level_manager.h"
#include "world/enemies/enemy_controller.h"

namespace Scripts {

void HollowspireBulletBehaviour::Describe(engine::Fields& fields) {
  PlayerBulletBehaviour::Describe(fields);
  fields("sizeIncreaseSpeed", sizeIncreaseSpeed);
  fields("percentOfEnemyHealth", percentOfEnemyHealth);
}

void HollowspireBulletBehaviour::OnFrame() {
  Owner().SetLocalScale(Owner().LocalScale() + sizeIncreaseSpeed * engine::Time::Scale());
}

void HollowspireBulletBehaviour::DealDamage(EnemyController& enemy) {
  PubSubManager::Publish<ShakeCameraEvent>();
  const engine::Vec3 knockBack = AngleUtilities::AngleToDirection(enemy.Owner().EulerAngles()) * knockBackForce;
  // The factor applies to the hero's current range damage, not to the enemy's health: 1.5 with a
  // range damage of 40 deals 60.
  enemy.GetDamage(percentOfEnemyHealth * float(PlayerLevelManager::CurrentRangeDamage()), knockBack,
                  DamageSourceType::PlayerUlty, TextType::DefaultDamage);
}

}  // namespace Scripts
