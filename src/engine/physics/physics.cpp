/*
 * Answers ray and box queries in two stages: the physics world visits the colliders whose bounds
 * are near enough, and a closer test then decides. Layer switches, syncing and stepping go
 * straight to the world.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/physics/ray_shapes.h"
#include "engine/scene/state.h"

namespace engine {
namespace {

Vec3 UprightHalfSize(const PlacedShape& placed) {
  if (placed.shape.form == Collider::Form::Sphere) return placed.shape.halfSize;
  const glm::mat3 axes = glm::mat3_cast(placed.rotation);
  // The absolute axes times the half sizes give the upright box around a turned one: (2, 1, 1)
  // turned by 90 degrees about y becomes (1, 1, 2).
  return glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * placed.shape.halfSize;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float length, LayerMask layers) {
  const std::vector<RayHit> hits = RaycastAll(origin, direction, length, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float length, LayerMask layers) {
  std::vector<RayHit> hits;
  const Vec3 unit = Normalized(direction);
  if (unit == Vec3{} || length <= 0) return hits;
  State<PhysicsWorld>().VisitAlong(origin, origin + unit * length, layers, [&](const PlacedShape& placed) {
    // A ray that crosses the bounds can still miss the shape itself.
    if (const auto hit = Intersect(placed, origin, unit); hit && hit->distance <= length) hits.push_back(*hit);
  });
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::vector<Collider*> Physics::OverlapBox(const Vec3& center, const Vec3& halfSize, LayerMask layers) {
  std::vector<Collider*> colliders;
  State<PhysicsWorld>().VisitWithin(center - halfSize, center + halfSize, layers, [&](const PlacedShape& placed) {
    // Overlap needs a negative gap on all three axes; mere touching gives 0 and does not count.
    // With both half sizes 1 and centers 1.5 apart, the gap is 1.5 - 1 - 1 = -0.5.
    const Vec3 gap = glm::abs(placed.position - center) - UprightHalfSize(placed) - halfSize;
    if (std::max({gap.x, gap.y, gap.z}) < 0) colliders.push_back(placed.collider);
  });
  return colliders;
}

void Physics::IgnoreLayerCollision(int layer, int otherLayer, bool ignore) {
  State<PhysicsWorld>().SetLayersTouch(layer, otherLayer, !ignore);
}

bool Physics::LayersTouch(int layer, int otherLayer) { return State<PhysicsWorld>().LayersTouch(layer, otherLayer); }

void Physics::SyncPoses() { State<PhysicsWorld>().Sync(); }

void Physics::Step() { State<PhysicsWorld>().Step(); }

}  // namespace engine
