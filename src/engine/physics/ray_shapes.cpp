/*
 * Finds where a ray enters a box, sphere or capsule. The ray is brought into the shape's own
 * space, where boxes are aligned with the axes and capsules stand upright, and the normal is
 * turned back afterwards. Shifting and rotating keep lengths, so the distance holds in both
 * spaces.
 */
#include "engine/physics/ray_shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

/// A hit in the shape's own space.
struct Entry {
  float distance;
  Vec3 normal;
};

// The ray is inside from its latest entry on any axis to its earliest exit. With half size 1, from
// x -3 along +x, it enters at 2 and exits at 4, with normal -x.
std::optional<Entry> EnterBox(const Vec3& half, const Vec3& origin, const Vec3& direction) {
  Entry entry{-1, {}};
  float exit = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to these two faces: it either misses the box for good or is not limited by them.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float side = std::copysign(1.0f, direction[axis]);
    const float near = (-side * half[axis] - origin[axis]) / direction[axis];
    exit = std::min(exit, (side * half[axis] - origin[axis]) / direction[axis]);
    if (near <= entry.distance) continue;
    entry = {near, {}};
    entry.normal[axis] = -side;
  }
  // A negative distance means that the ray starts inside the box or past it.
  return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

/// With y left out of both vectors, this is an endless upright cylinder.
std::optional<Entry> EnterSphere(float radius, const Vec3& origin, const Vec3& direction) {
  // Not 1 once y is left out, so it has to stay in the formula. It is 0 for a vertical ray, which
  // never enters the cylinder's side.
  const float a = glm::dot(direction, direction);
  const float b = glm::dot(origin, direction);
  const float discriminant = b * b - a * (glm::dot(origin, origin) - radius * radius);
  if (a == 0 || discriminant < 0) return std::nullopt;
  const float distance = (-b - std::sqrt(discriminant)) / a;
  if (distance < 0) return std::nullopt;
  return Entry{distance, Normalized(origin + direction * distance)};
}

std::optional<Entry> EnterCapsule(const Vec3& half, const Vec3& origin, const Vec3& direction) {
  const float radius = half.x;
  const float reach = half.y - radius;
  // Measures from the nearest point on the middle line. Without this, a ray from inside the middle
  // part could hit a cap's sphere from within.
  if (glm::distance(origin, kUp * std::clamp(origin.y, -reach, reach)) < radius) return std::nullopt;

  const Vec3 flat{1, 0, 1};
  std::optional<Entry> nearest = EnterSphere(radius, origin * flat, direction * flat);
  // The side counts only between the cap centers: with radius 0.5 and half height 1, for y from
  // -0.5 to 0.5.
  if (nearest && std::abs(origin.y + direction.y * nearest->distance) > reach) nearest.reset();
  for (const float capHeight : {-reach, reach}) {
    const auto cap = EnterSphere(radius, origin - kUp * capHeight, direction);
    if (cap && (!nearest || cap->distance < nearest->distance)) nearest = cap;
  }
  return nearest;
}

}  // namespace

std::optional<RayHit> Intersect(const PlacedShape& placed, const Vec3& origin, const Vec3& direction) {
  const Quat toLocal = glm::conjugate(placed.rotation);
  // A sphere is a capsule with no middle.
  const auto enter = placed.shape.form == Collider::Form::Box ? EnterBox : EnterCapsule;
  const auto entry = enter(placed.shape.halfSize, toLocal * (origin - placed.position), toLocal * direction);
  if (!entry) return std::nullopt;
  return RayHit{placed.collider, origin + direction * entry->distance, placed.rotation * entry->normal,
                entry->distance};
}

}  // namespace engine
