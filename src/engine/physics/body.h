#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The axes along which a body cannot move.
struct AxisLocks {
  bool x = false;
  bool y = true;
  bool z = false;

  void Describe(Fields& fields);
};

/// Moves its object by a velocity in the physics step, stopped by what its first solid collider runs into. Physics
/// never turns it. Setting the object's position puts it there at once.
///
/// A kinematic body is moved only through its object: it is never pushed, but its colliders report what they meet.
class Body : public Component {
 public:
  const Vec3& Velocity() const { return velocity; }
  void SetVelocity(const Vec3& value) { velocity = value; }
  void AddImpulse(const Vec3& impulse) { velocity += impulse / mass; }

  float Mass() const { return mass; }
  bool IsKinematic() const { return isKinematic; }
  void SetIsKinematic(bool value) { isKinematic = value; }
  bool UseGravity() const { return useGravity; }
  void SetUseGravity(bool value) { useGravity = value; }
  AxisLocks Locks() const { return locks; }
  void SetLocks(AxisLocks value) { locks = value; }

  /// 1 for each axis along which it can move, else 0.
  Vec3 Freedom() const { return {!locks.x, !locks.y, !locks.z}; }
  /// The physics step's: lets gravity, drag and the locks work on the velocity.
  void Accelerate(float seconds);

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float mass = 1;
  /// The share of its velocity that it loses in a second.
  float drag = 0;
  bool isKinematic = false;
  bool useGravity = false;
  AxisLocks locks;
  Vec3 velocity;
};

}  // namespace engine
