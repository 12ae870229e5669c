#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh_instance.h"
#include "engine/render/view.h"

namespace engine {

/// A rectangle of a picture, in pixels from its bottom left; `end` is just outside.
struct Patch {
  glm::ivec2 begin{0};
  glm::ivec2 end{0};

  glm::ivec2 Size() const { return end - begin; }
};

/// Finds the few rectangles of a picture that its figures are in. Smoothing edges costs a software driver by the pixel,
/// and most of a room is bare floor.
class FigurePatches {
 public:
  /// They hold every figure as it is posed, with its outline, and may overlap.
  std::vector<Patch> Around(std::span<const MeshInstance> figures, const View& view, glm::ivec2 pixelSize);

 private:
  /// Around the vertices of one part, at rest.
  struct Box {
    Vec3 lowest;
    Vec3 highest;
  };

  const std::vector<Box>& BoxesOf(const Mesh& mesh);

  std::unordered_map<const Mesh*, std::vector<Box>> boxes;
};

}  // namespace engine
