/*
 * Keeps a rectangle as two corners and measures, tests and intersects it. It is half open: the low
 * edges belong to it and the high ones do not, so rectangles side by side share no point.
 */
#pragma once

#include "engine/math/vectors.h"

namespace engine {

/// An upright rectangle, from its bottom left corner to its top right.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  Rect Overlap(const Rect& other) const {
    const Vec2 low = glm::max(min, other.min);
    // Raising the far corner to `low` makes rectangles that miss each other give an empty one:
    // 0..2 and 5..6 give 5..5.
    return {low, glm::max(low, glm::min(max, other.max))};
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace engine
