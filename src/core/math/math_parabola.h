#pragma once

#include "engine/math/vectors.h"

namespace Palvanteer {

/// Points on an arc between two points. `t` is held to 0..1 along the way, but not for the arc's height.
class MathParabola {
 public:
  static engine::Vec3 Parabola(engine::Vec3 start, engine::Vec3 end, float height, float t) {
    return engine::Lerp(start, end, t) + engine::Vec3{0, Rise(height, t), 0};
  }
  static engine::Vec2 ParabolaX(engine::Vec2 start, engine::Vec2 end, float heightY, float t) {
    return engine::Lerp(start, end, t) + engine::Vec2{Rise(heightY, t), 0};
  }
  static engine::Vec2 ParabolaY(engine::Vec2 start, engine::Vec2 end, float heightX, float t) {
    return engine::Lerp(start, end, t) + engine::Vec2{0, Rise(heightX, t)};
  }

 private:
  static float Rise(float height, float t) { return 4 * height * t * (1 - t); }
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::MathParabola;
}  // namespace Scripts
