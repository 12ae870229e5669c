#pragma once

#include <glm/glm.hpp>
#include <span>

#include "engine/math/color.h"
#include "engine/math/vectors.h"
#include "engine/models/mesh.h"

namespace engine {

/// A mesh at a place in the world.
struct MeshInstance {
  const Mesh* mesh = nullptr;
  glm::mat4 matrix{1};
  /// The pose; empty for a mesh at rest.
  std::span<const glm::mat4> parts{};
  Color tint{1, 1, 1, 1};
  /// Laid over the lit colour by its alpha.
  Color flash{1, 1, 1, 0};

  Vec3 ToWorld(Vec3 point, std::uint32_t part) const {
    return matrix * (parts.empty() ? glm::vec4(point, 1) : parts[part] * glm::vec4(point, 1));
  }
  /// The middle of the mesh at rest, in the world.
  Vec3 Center() const { return matrix * glm::vec4((mesh->lowest + mesh->highest) * 0.5f, 1); }
  /// How far the mesh at rest reaches from its middle along a direction of the world.
  float Reach(Vec3 direction) const {
    return glm::dot(glm::abs(direction * glm::mat3(matrix)), (mesh->highest - mesh->lowest) * 0.5f);
  }
};

}  // namespace engine
