/*
 * Registers colliders with the physics world while they are enabled, and turns each kind's own
 * measures into half sizes under its object's scale. Only the amount of a scale counts, so a
 * mirrored object has the same shape.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/state.h"

namespace engine {

Body* Collider::AttachedBody() const { return Owner().GetInParents<Body>(); }

void Collider::Describe(Fields& fields) {
  fields("isTrigger", isTrigger);
  fields("center", center);
}

void Collider::OnEnable() { State<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() { State<PhysicsWorld>().Remove(*this); }

Collider::Shape BoxCollider::ScaledShape(const Vec3& scale) const { return {Form::Box, glm::abs(size * scale) / 2.0f}; }

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("size", size);
}

Collider::Shape SphereCollider::ScaledShape(const Vec3& scale) const {
  // The largest scale wins, as a sphere has to stay round: radius 0.5 under (1, 3, 2) becomes 1.5.
  return {Form::Sphere, Vec3{radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)})}};
}

void SphereCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", radius);
}

Collider::Shape CapsuleCollider::ScaledShape(const Vec3& scale) const {
  const float scaledRadius = radius * std::max(std::abs(scale.x), std::abs(scale.z));
  // The half height never falls below the radius: under scale (3, 1, 1) the defaults give 1.5 for
  // both, which is a sphere.
  return {Form::Capsule, {scaledRadius, std::max(height * std::abs(scale.y) / 2, scaledRadius), scaledRadius}};
}

void CapsuleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", radius);
  fields("height", height);
}

}  // namespace engine
