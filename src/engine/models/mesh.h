#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A corner of a mesh, in the model's space with every part at rest.
struct MeshVertex {
  glm::vec3 position{0};
  glm::vec3 normal{0, 1, 0};
  /// Where the outline grows to. Unlike the normal it is smooth across sharp edges, so the outline never tears.
  glm::vec3 outlineDirection{0, 1, 0};
  /// sRGB, before lighting.
  glm::vec3 color{1};
  /// How much of the plain colour shows in place of the lit one, from 0 to 1.
  float unlit = 0;
  float gloss = 0;
  /// Index into `Mesh::parts`.
  std::uint32_t part = 0;
};

/// A rigid piece of a mesh that clips can move. Parents come before their children; part 0 is "root".
struct MeshPart {
  std::string name;
  int parent = -1;
  /// The part's resting place in the model. Its origin is the pivot.
  glm::mat4 frame{1};
};

/// A soft additive halo that faces the camera and moves with its part.
struct MeshGlow {
  glm::vec3 position{0};
  float radius = 1;
  glm::vec3 color{1};
  float strength = 1;
  std::uint32_t part = 0;
};

/// A lamp whose light is baked into the scenery around it.
struct MeshLight {
  glm::vec3 position{0};
  float radius = 1;
  glm::vec3 color{1};
  float strength = 1;
};

/// The triangles of a model. A triangle (a, b, c) is wound so that `cross(b - a, c - a)` points outwards.
struct Mesh {
  static constexpr int kMaxParts = 32;

  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  /// The triangles that are drawn a second time, swollen and inside out, as the outline.
  std::vector<std::uint32_t> outlineIndices;
  std::vector<MeshPart> parts{{.name = "root"}};
  std::vector<MeshGlow> glows;
  std::vector<MeshLight> lights;
  /// The corners of the box around all vertices.
  glm::vec3 lowest{0};
  glm::vec3 highest{0};

  /// The index of the first part of that name, or -1.
  int FindPart(std::string_view name) const {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (parts[i].name == name) return static_cast<int>(i);
    }
    return -1;
  }
};

}  // namespace engine
