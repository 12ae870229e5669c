/*
 * Converts between flat directions and yaws, where yaw 0 points along +z and 90 along +x.
 * Directions become angles through `ToAngleWithoutOffset`, and `AngleToDirection` leads back.
 * Height is ignored on the way to an angle. Reflection turns the yaw into a direction, mirrors
 * that, and converts it back if a rotation is wanted.
 */
#include "core/math/angle_utilities.h"

#include <cmath>

#include "core/math/custom_extensions.h"
#include "engine/physics/collider.h"

namespace Palvanteer {

using engine::Vec3;

float AngleUtilities::ToAngleWithoutOffset(engine::Vec2 vector2) {
  // `atan2` measures from the first axis towards the second, and the subtraction turns that round:
  // (0, 1) gives 90 - 90 = 0, (1, 0) gives 90 and (-1, 0) gives 90 - 180 = -90.
  return 90 - glm::degrees(std::atan2(vector2.y, vector2.x));
}

Vec3 AngleUtilities::DirectionToAngle(Vec3 currentDirection, float yOffset) {
  return {0, ToAngleWithoutOffset({currentDirection.x, currentDirection.z}) + yOffset, 0};
}

Vec3 AngleUtilities::DirectionToAngleWithOffset(Vec3 currentDirection) {
  return {0, CustomExtensions::ToAngle({currentDirection.x, currentDirection.z}), 0};
}

Vec3 AngleUtilities::AngleToDirection(Vec3 targetVector) {
  const float yaw = glm::radians(targetVector.y);
  // Sine belongs to x and cosine to z, to match the yaw: 90 degrees gives (1, 0, 0).
  return {std::sin(yaw), 0, std::cos(yaw)};
}

Vec3 AngleUtilities::ReflectAngleToDirection(Vec3 currentAngle, const engine::Collision& detectedCollision,
                                             int contactPointIndex) {
  // `glm::reflect` needs a unit normal. A heading of (0, 0, 1) that meets the normal (0, 0, -1)
  // comes back as (0, 0, -1).
  return glm::reflect(AngleToDirection(currentAngle), detectedCollision.contacts.at(contactPointIndex).normal);
}

Vec3 AngleUtilities::ReflectAngle(Vec3 currentAngle, const engine::Collision& detectedCollision,
                                  int contactPointIndex) {
  return DirectionToAngleWithOffset(ReflectAngleToDirection(currentAngle, detectedCollision, contactPointIndex));
}

Vec3 AngleUtilities::GetDirectionBetweenTwoVectors(Vec3 currentPosition, Vec3 targetPosition) {
  return {targetPosition.x - currentPosition.x, 0, targetPosition.z - currentPosition.z};
}

Vec3 AngleUtilities::GetAngleToTarget(Vec3 currentPosition, Vec3 targetPosition) {
  return DirectionToAngle(targetPosition - currentPosition);
}

}  // namespace Palvanteer
