/*
 * Keeps a body known to the physics world while it is enabled.
 */
#include "engine/physics/body.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/state.h"

namespace engine {

void AxisLocks::Describe(Fields& fields) {
  fields("x", x);
  fields("y", y);
  fields("z", z);
}

void Body::Accelerate(float seconds) {
  constexpr float kGravity = 9.81f;
  if (useGravity) velocity.y -= kGravity * seconds;
  // Drag 0.5 over 0.02 seconds leaves 0.99 of the velocity. The floor of 0 keeps a very large drag
  // from turning the motion round.
  velocity *= Freedom() * std::max(1 - drag * seconds, 0.0f);
}

void Body::Describe(Fields& fields) {
  fields("mass", mass);
  fields("drag", drag);
  fields("isKinematic", isKinematic);
  fields("useGravity", useGravity);
  fields("locks", locks);
}

void Body::OnEnable() { State<PhysicsWorld>().Add(*this); }

void Body::OnDisable() {
  // A body that is enabled again starts from rest.
  velocity = {};
  State<PhysicsWorld>().Remove(*this);
}

}  // namespace engine
