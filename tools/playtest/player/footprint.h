#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace playtest {

/// A place on the floor, as (x, z).
using Spot = engine::Vec2;

inline Spot SpotOf(const engine::Vec3& position) { return {position.x, position.z}; }

/// The floor that a collider covers: a rectangle grown by a radius, so that a ball is a rectangle of no size.
struct Footprint {
  Spot center;
  engine::Vec2 halfSize;
  float radius = 0;

  static Footprint Of(const engine::Collider& collider);
  /// Below 0 inside a ball, and 0 inside a box.
  float DistanceTo(Spot spot) const;
};

/// Every collider of the room on those layers.
std::vector<engine::Collider*> CollidersOn(engine::LayerMask layers);

}  // namespace playtest
