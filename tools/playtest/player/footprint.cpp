/*
 * Flattens colliders into floor shapes and measures how far a place lies from them, for the floor
 * map and the lookout.
 */
#include "playtest/player/footprint.h"

#include "engine/physics/physics.h"

namespace playtest {
namespace {

constexpr float kLargestRoom = 60;

}  // namespace

Footprint Footprint::Of(const engine::Collider& collider) {
  const engine::Object& object = collider.Owner();
  const auto shape = collider.ScaledShape(object.Scale());
  const Spot center = SpotOf(object.ToWorld(collider.Center()));
  if (shape.form != engine::Collider::Form::Box) return {.center = center, .radius = shape.halfSize.x};

  // A turned box gets the upright rectangle around it: half sizes 1 and 0.25 at 45 degrees give
  // about 0.88 both ways.
  const engine::Vec2 halfSize =
      glm::abs(SpotOf(object.Right())) * shape.halfSize.x + glm::abs(SpotOf(object.Forward())) * shape.halfSize.z;
  return {.center = center, .halfSize = halfSize};
}

float Footprint::DistanceTo(Spot spot) const {
  return glm::length(glm::max(glm::abs(spot - center) - halfSize, 0.0f)) - radius;
}

std::vector<engine::Collider*> CollidersOn(engine::LayerMask layers) {
  return engine::Physics::OverlapBox({}, engine::Vec3{kLargestRoom}, layers);
}

}  // namespace playtest
