/*
 * Converts between directions, Euler angles and rotations under one convention: pitch about x, yaw
 * about y, roll about z. The conversions to and from Euler angles have to agree on the order of
 * the axes, and looking along a direction relies on it too.
 */
#include "engine/math/vectors.h"

#include <cmath>

namespace engine {

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance) {
  const float distance = glm::distance(from, to);
  // Returning `to` itself lands exactly on it, and the test for 0 keeps a negative `maxDistance`
  // from dividing by zero.
  return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Quat FromEuler(const Vec3& degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float flat = std::hypot(axes[2].x, axes[2].z);
  // A positive pitch tips +z downwards, hence the minus before `axes[2].y`.
  Vec3 radians{std::atan2(-axes[2].y, flat), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)};
  // Looking straight up or down, yaw and roll are one turn: it is reported as yaw.
  if (flat < 1e-4f) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};
  const Vec3 degrees = glm::degrees(radians);
  return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat FromYaw(float degrees) { return glm::angleAxis(glm::radians(degrees), kUp); }

Quat LookRotation(const Vec3& direction) {
  const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
  return FromEuler(glm::degrees(Vec3{pitch, std::atan2(direction.x, direction.z), 0}));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
  return glm::normalize(glm::slerp(from, to, glm::clamp(t, 0.0f, 1.0f)));
}

float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle such as -1e-9 rounds up to 360 in a float, which has to come out as 0.
  return wrapped < 360 && wrapped > 0 ? wrapped : 0;
}

float DeltaDegrees(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340 and becomes -20. A
  // half turn stays +180.
  const float turn = WrapDegrees(to - from);
  return turn > 180 ? turn - 360 : turn;
}

}  // namespace engine
