#pragma once

#include "world/rooms/projectiles/enemy_bullet_behaviour.h"

namespace Scripts {

/// A bullet whose visible body is a child that moves on its own.
class TurningBullet : public EnemyBulletBehaviour {
 public:
  void Describe(engine::Fields& fields) override;

 protected:
  /// The turn of one physics step.
  engine::Quat Turn() const;

  engine::Ref<engine::Object> bulletTransform;

 private:
  /// Degrees a second.
  float rotateSpeed = 0;
};

/// Flies straight on while its body spins.
class RotatingBullet : public TurningBullet {
 private:
  void OnPhysicsStep() override;
};

/// Stays where it was fired and turns, while its body flies outwards: a widening spiral.
class SpiralBullet : public TurningBullet {
 private:
  void OnPhysicsStep() override;
  engine::Vec3 HitPosition() const override { return bulletTransform->Position(); }
};

}  // namespace Scripts
