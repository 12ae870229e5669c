#pragma once

#include "engine/math/vectors.h"

namespace engine {
struct Collision;
}

namespace Palvanteer {

/// Geometry on the floor's plane. A rotation is (0, yaw, 0) in degrees, and a flat direction is the pair (x, z).
class AngleUtilities {
 public:
  /// The yaw of a flat direction, in [-90, 270).
  static float ToAngleWithoutOffset(engine::Vec2 vector2);
  static engine::Vec3 DirectionToAngle(engine::Vec3 currentDirection, float yOffset = 0);
  /// As `DirectionToAngle`, with the yaw in [0, 360).
  static engine::Vec3 DirectionToAngleWithOffset(engine::Vec3 currentDirection);
  /// The unit direction of a rotation's yaw.
  static engine::Vec3 AngleToDirection(engine::Vec3 targetVector);

  /// The direction of a rotation after bouncing off one contact of a collision.
  static engine::Vec3 ReflectAngleToDirection(engine::Vec3 currentAngle, const engine::Collision& detectedCollision,
                                              int contactPointIndex);
  /// The rotation of that direction, with the yaw in [0, 360).
  static engine::Vec3 ReflectAngle(engine::Vec3 currentAngle, const engine::Collision& detectedCollision,
                                   int contactPointIndex);

  /// Level, and not normalised.
  static engine::Vec3 GetDirectionBetweenTwoVectors(engine::Vec3 currentPosition, engine::Vec3 targetPosition);
  static engine::Vec3 GetAngleToTarget(engine::Vec3 currentPosition, engine::Vec3 targetPosition);
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::AngleUtilities;
}  // namespace Scripts
