#pragma once

#include "engine/animation/tween.h"

namespace Scripts {

/// How one kind of drop hops out of the place where it appears. Each pair is a range to draw from.
struct DropThrow {
  /// Puts the drop at `position` and sends it off in a random direction.
  engine::Tween Launch(engine::Object& drop, const engine::Vec3& position) const;

  engine::Vec2 radius;
  engine::Vec2 jumpPower{2.5f, 4};
  engine::Vec2 duration{0.3f, 0.45f};
  engine::Vec2 delay{0.1f, 0.15f};
};

}  // namespace Scripts
