#include "engine/render/gl/figure_patches.h"

#include <algorithm>
#include <limits>

#include "engine/render/gl/mesh_renderer.h"

namespace engine {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();
/// What a patch costs beyond its pixels, counted in pixels. Each is resolved by a blit of its own, which a software
/// driver finishes before it starts the next, and a crowd is cheaper through one large patch than through a dozen.
constexpr int kPatchOverhead = 200 * 200;

int Cost(const Patch& patch) { return patch.Size().x * patch.Size().y + kPatchOverhead; }

Patch Joined(const Patch& a, const Patch& b) { return {glm::min(a.begin, b.begin), glm::max(a.end, b.end)}; }

/// Joins it with the others wherever one patch is cheaper than two.
void Add(std::vector<Patch>& patches, const Patch& patch) {
  const auto partner = std::ranges::find_if(
      patches, [&](const Patch& other) { return Cost(Joined(patch, other)) <= Cost(patch) + Cost(other); });
  if (partner == patches.end()) return patches.push_back(patch);
  const Patch both = Joined(patch, *partner);
  patches.erase(partner);
  Add(patches, both);
}

}  // namespace

std::vector<Patch> FigurePatches::Around(std::span<const MeshInstance> figures, const View& view,
                                         glm::ivec2 pixelSize) {
  const float density = pixelSize.x / view.canvasSize.x;
  const auto toPixels = [&](Vec2 flat, float outwards) {
    const Vec2 point = ((flat - view.center) * view.zoom + outwards * MeshRenderer::kWidestOutline) * density;
    return glm::ivec2(glm::clamp(point + Vec2(pixelSize) * 0.5f + outwards * 2, Vec2(0), Vec2(pixelSize)));
  };

  std::vector<Patch> patches;
  for (const MeshInstance& figure : figures) {
    Vec2 lowest(kFar);
    Vec2 highest(-kFar);
    for (std::size_t part = 0; const Box& box : BoxesOf(*figure.mesh)) {
      const glm::mat4 pose = figure.parts.empty() ? figure.matrix : figure.matrix * figure.parts[part++];
      if (box.lowest.x > box.highest.x) continue;
      const Vec3 half = (box.highest - box.lowest) * 0.5f;
      const Vec2 middle = view.Flatten(pose * glm::vec4(box.lowest + half, 1));
      const Vec2 reach(glm::dot(glm::abs(view.right * glm::mat3(pose)), half),
                       glm::dot(glm::abs(view.up * glm::mat3(pose)), half));
      lowest = glm::min(lowest, middle - reach);
      highest = glm::max(highest, middle + reach);
    }
    const Patch patch{toPixels(lowest, -1), toPixels(highest, 1)};
    if (patch.Size().x > 0 && patch.Size().y > 0) Add(patches, patch);
  }
  return patches;
}

const std::vector<FigurePatches::Box>& FigurePatches::BoxesOf(const Mesh& mesh) {
  const auto [entry, isNew] = boxes.try_emplace(&mesh, mesh.parts.size(), Box{Vec3(kFar), Vec3(-kFar)});
  if (!isNew) return entry->second;
  for (const MeshVertex& vertex : mesh.vertices) {
    Box& box = entry->second[vertex.part];
    box = {glm::min(box.lowest, vertex.position), glm::max(box.highest, vertex.position)};
  }
  return entry->second;
}

}  // namespace engine
