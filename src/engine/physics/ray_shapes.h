#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace engine {

struct PlacedShape;

/// Where a ray first enters a shape; nothing when it misses or starts inside. `direction` has length 1.
///
/// Bullet's own ray test approximates convex shapes step by step. Ricochets need exact normals, and piercing shots need
/// the rule about starting inside.
std::optional<RayHit> Intersect(const PlacedShape& placed, const Vec3& origin, const Vec3& direction);

}  // namespace engine
