/*
 * Combines poses in two ways, by laying one over another or by blending between two, and turns the
 * result into scales and a matrix.
 */
#include "engine/animation/pose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void Pose::Add(const Pose& other) {
  offset += other.offset;
  turn += other.turn;
  // Factors multiply because their rest is 1, while offsets and turns add up from 0.
  scale *= other.scale;
  stretch *= other.stretch;
  height *= other.height;
  alpha *= other.alpha;
}

Pose Pose::BlendedTo(const Pose& other, float share) const {
  Vec3 blendedTurn = turn;
  for (int axis = 0; axis < 3; ++axis) blendedTurn[axis] += DeltaDegrees(turn[axis], other.turn[axis]) * share;
  return {Lerp(offset, other.offset, share), blendedTurn,
          Lerp(scale, other.scale, share),   Lerp(stretch, other.stretch, share),
          Lerp(height, other.height, share), Lerp(alpha, other.alpha, share)};
}

Vec3 Pose::ScaleByAxis() const {
  constexpr float kFlattest = 0.01f;
  // A stretch of 4 halves both widths, and 4 x 0.5 x 0.5 keeps the volume. The floor avoids
  // dividing by zero.
  const float girth = 1 / std::sqrt(std::max(stretch, kFlattest));
  return scale * Vec3(girth, stretch * height, girth);
}

Mat4 Pose::Matrix() const {
  // Applied to a point from right to left: scale, turn, then move.
  return glm::scale(glm::translate(Mat4(1), offset) * glm::mat4_cast(FromEuler(turn)), ScaleByAxis());
}

}  // namespace engine
