#pragma once

#include "engine/assets/fields.h"
#include "engine/physics/body.h"
#include "world/rooms/projectiles/enemy_bullet_behaviour.h"

namespace Scripts {

/// A bullet that drops straight down, and bursts on the floor below wherever it is stopped.
class FallingBulletBehaviour : public EnemyBulletBehaviour {
 public:
  void Describe(engine::Fields& fields) override {
    EnemyBulletBehaviour::Describe(fields);
    fields("fallSpeed", fallSpeed);
  }

 private:
  void OnPhysicsStep() override { body->SetVelocity(engine::kUp * -(fallSpeed * BulletSpeedMultiplier)); }
  engine::Vec3 HitPosition() const override { return {Owner().Position().x, 0.1f, Owner().Position().z}; }

  float fallSpeed = 0;
};

}  // namespace Scripts
