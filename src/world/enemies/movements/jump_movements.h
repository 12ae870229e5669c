#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "world/enemies/movements/ground_movement.h"

namespace Scripts {

/// Moves in jumps, one for each movement event of its clip: it finds a place, turns to it, and leaps.
class JumpMovement : public GroundMovement {
 public:
  void Describe(engine::Fields& fields) override;

 protected:
  virtual void RequestPath() = 0;
  /// Where to land, now that a path has come; none asks for another path.
  virtual std::optional<engine::Vec3> ChooseLanding() = 0;
  /// The seconds that a jump of that length takes at full speed.
  virtual float JumpTime(float distance) const = 0;
  virtual engine::Ease JumpEase() const = 0;

 private:
  void MoveOn() override;
  void StopMovement() override;
  void OnMovementEvent() { StartLoop("UpdatePath", UpdatePath()); }
  engine::Routine UpdatePath();
  engine::Routine MoveLoop();
  void Leap(const engine::Vec3& landing);

  float jumpHeight = 2;

  int handlerCount = 0;
  engine::Tween leap;
};

/// Hops after the hero, two waypoints at a time.
class FollowJumpMovement : public JumpMovement {
 private:
  void RequestPath() override { RequestPathToTarget(); }
  std::optional<engine::Vec3> ChooseLanding() override;
  float JumpTime(float distance) const override { return distance / controller->EnemySpeed(); }
  engine::Ease JumpEase() const override { return engine::Ease::OutQuad; }
};

/// Leaps about at random. Its enemy's speed is the seconds that a leap takes.
class RdJumpMovement : public JumpMovement {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void RequestPath() override { GetRandomPath(); }
  std::optional<engine::Vec3> ChooseLanding() override;
  float JumpTime(float) const override { return controller->EnemySpeed(); }
  engine::Ease JumpEase() const override { return engine::Ease::Linear; }

  /// A path of fewer points is not worth a leap.
  int pathCounts = 3;
};

}  // namespace Scripts
