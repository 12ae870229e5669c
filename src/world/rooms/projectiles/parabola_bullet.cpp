/*
 * Lobs a bullet by handing its whole flight to a single jump tween, started on the first physics
 * step, and keeps a marker on the hero's recorded position until the bullet is destroyed.
 */
#include "world/rooms/projectiles/parabola_bullet.h"

#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/math/random.h"

namespace Scripts {
namespace {

constexpr float kMarkerLift = 0.1f;

}  // namespace

void ParabolaBullet::Describe(engine::Fields& fields) {
  EnemyBulletBehaviour::Describe(fields);
  fields("applyAccuracy", applyAccuracy);
  fields("bulletFinalZoneEffect", bulletFinalZoneEffect);
  fields("heightValue", heightValue);
  fields("accuracySpeed", accuracySpeed);
}

void ParabolaBullet::SetBulletValues(const BulletValues& given) {
  EnemyBulletBehaviour::SetBulletValues(given);
  if (!bulletFinalZoneEffect) return;
  bulletFinalZone = engine::Instantiate(*bulletFinalZoneEffect, given.playerPosition + engine::kUp * kMarkerLift);
}

void ParabolaBullet::OnPhysicsStep() {
  // The exchange yields false just once, so later steps cannot start a second jump.
  if (std::exchange(isMovementStarts, true)) return;
  engine::Vec3 target = values.playerPosition;
  if (applyAccuracy) {
    // A unit vector at a random yaw: the landing point moves one unit away, while the marker stays
    // on the hero's spot.
    target += engine::FromYaw(engine::Random::Range(0.0f, 360.0f)) * engine::kForward;
    accuracySpeed = engine::Random::Range(1.0f, 1.7f);
  }
  engine::Tween::Jump(Owner(), target, heightValue, 1, accuracySpeed);
}

void ParabolaBullet::OnDestroy() {
  if (bulletFinalZone) bulletFinalZone->Destroy();
}

}  // namespace Scripts
