#pragma once

#include <span>

#include "engine/math/rect.h"

namespace Scripts {

/// Where a tutorial's arrow and bubble stand, in the space of the rectangles that they were placed among.
struct PointerPlacement {
  engine::Vec2 arrow{0};
  /// Anticlockwise from an arrow that points down.
  float arrowDegrees = 0;
  engine::Vec2 bubble{0};
};

/// The sizes of a pointer's pieces, its arrow as it points down.
struct PointerShape {
  engine::Vec2 arrow;
  engine::Vec2 bubble;
};

/// Something that the pointer had better not cover; `weight` is what it costs to cover a unit squared of it.
struct PointerObstacle {
  engine::Rect rect;
  float weight = 1;
  /// An arrow on a button would read as pointing at it, so the arrow keeps off it whatever else that costs.
  bool isButton = false;
};

/// Tries the arrow above the target, below it, to its right and to its left, at the middle of that edge or towards
/// its ends, pointing from a little way off, from touching distance or from over the target's own edge, with the
/// bubble beyond the arrow, beside it, or further out past what stands beyond it. Takes the first way that keeps both
/// within `room` and off the target and every obstacle, or else the way that covers least of them.
PointerPlacement PlacePointer(const engine::Rect& target, const PointerShape& shape, const engine::Rect& room,
                              std::span<const PointerObstacle> obstacles);

}  // namespace Scripts
