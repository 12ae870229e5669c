#pragma once

#include "world/enemies/movements/ground_movement.h"

namespace Scripts {

/// Strolls along one random path after another.
class RandomDirectionMovement : public GroundMovement {
 public:
  void GeneratePath() { GetRandomPath(); }

 private:
  void MoveOn() override;
  engine::Routine MoveLoop();
};

/// Flies straight to where one random path after another ends.
class RandomDirectionFlyMovement : public GroundMovement {
 public:
  void GeneratePath() { GetVariedRandomPath(); }

 private:
  void MoveOn() override;
  engine::Routine MoveLoop();
};

/// Sets off in any direction, and bounces off whatever it meets.
class RicochetMovement : public GroundMovement {
 private:
  void MoveOn() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  /// It may set off into a wall that it touches already.
  void OnCollisionStay(const engine::Collision& collision) override { OnCollisionEnter(collision); }
  engine::Routine MoveLoop();
  void Head(const engine::Vec3& way);

  engine::Vec3 heading;
};

}  // namespace Scripts
