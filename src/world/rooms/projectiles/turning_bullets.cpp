/*
 * Moves bullets whose body is a child object: one kind flies by the base step and spins the body,
 * the other drives the body outwards while the owner turns beneath it.
 */
#include "world/rooms/projectiles/turning_bullets.h"

#include "engine/assets/fields.h"
#include "engine/time/time.h"

namespace Scripts {

void TurningBullet::Describe(engine::Fields& fields) {
  EnemyBulletBehaviour::Describe(fields);
  fields.Required("bulletTransform", bulletTransform);
  fields("rotateSpeed", rotateSpeed);
}

// At 90 degrees a second, a 0.02 second step turns by 1.8 degrees.
engine::Quat TurningBullet::Turn() const { return engine::FromYaw(rotateSpeed * engine::Time::Delta()); }

void RotatingBullet::OnPhysicsStep() {
  EnemyBulletBehaviour::OnPhysicsStep();
  bulletTransform->SetLocalRotation(bulletTransform->LocalRotation() * Turn());
}

void SpiralBullet::OnPhysicsStep() {
  const engine::Vec3 step = bulletTransform->Forward() * (values.speed * engine::Time::Delta());
  bulletTransform->SetPosition(bulletTransform->Position() + step);
  // Turning the owner swings the child's position and heading too, which bends the path.
  Owner().SetRotation(Turn() * Owner().Rotation());
}

}  // namespace Scripts
