#pragma once

#include "world/enemies/movements/ground_movement.h"

namespace Scripts {

/// Chases the hero around the obstacles, planning its way anew several times a second.
class FollowMovement : public GroundMovement {
 private:
  void MoveOn() override;
  engine::Routine MoveLoop();
  engine::Routine UpdatePath();
};

/// Chases the hero, and takes its corners without a curve.
class FollowChargeMovement : public FollowMovement {
 private:
  void WalkTo(const engine::Vec3& waypoint) override { HeadFor(waypoint); }
};

/// Flies straight at the hero.
class FollowFlyMovement : public EnemyMovement {
 private:
  void MoveOn() override;
  engine::Routine MoveLoop();
};

}  // namespace Scripts
