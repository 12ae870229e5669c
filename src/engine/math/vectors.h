#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// y is up; yaw 0 is +z (up the screen) and yaw 90 is +x (right). Angles are in degrees. Vectors start as zero and
// rotations as the identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// The vector at length 1, or zero when it is too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vector{};
}

/// The blend from `from` to `to`, with `t` held to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  t = glm::clamp(t, 0.0f, 1.0f);
  return from * (1 - t) + to * t;
}

/// A step of at most `maxDistance` that never overshoots.
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance);

/// The rotation about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// The inverse of `FromEuler`, each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat FromYaw(float degrees);
/// The rotation that points +z along `direction` without rolling.
Quat LookRotation(const Vec3& direction);
/// The shortest turn from `from` to `to`, with `t` held to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);

/// The same angle in [0, 360).
float WrapDegrees(float degrees);
/// The shortest signed turn from one angle to another.
float DeltaDegrees(float from, float to);

}  // namespace engine
