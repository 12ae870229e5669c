#pragma once

#include "engine/math/vectors.h"

namespace engine {

/// A corner, the middle of a side or the centre of a rectangle.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// Where the anchor lies, from (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 ShareOf(Anchor anchor) { return Vec2(int(anchor) % 3, int(anchor) / 3) * 0.5f; }

}  // namespace engine
