/*
 * Lays out rows of still models and shares their built meshes. Pieces compares the object's pose
 * version and the number of copies with those of the last layout, and calls Lay only when they
 * differ. Lay picks the model, places each copy and its twin, and gets meshes from MeshFor, which
 * builds one for each model, palette and seed and keeps it for later use.
 */
#include "engine/render/scenery.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <tuple>

#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/render/scenery_theme.h"

namespace engine {
namespace {

/// By model, palette and seed.
using BuiltMeshes = std::map<std::tuple<const ModelAsset*, std::vector<float>, int>, Mesh>;

const Mesh& MeshFor(ModelAsset& model, const SceneryTheme* theme, int seed) {
  MeshOptions options;
  options.seed = seed;
  std::vector<float> colors;
  for (const auto& [name, color] : theme ? theme->Palette() : Named<Color>()) {
    options.palette[name] = Vec3(color.r, color.g, color.b);
    colors.insert(colors.end(), {color.r, color.g, color.b});
  }
  // Builds only for a new key. A map does not move its entries, so the pointers held in `pieces`
  // stay valid as it grows.
  const auto [entry, isNew] = State<BuiltMeshes>().try_emplace({&model, std::move(colors), seed});
  if (isNew) entry->second = model.Build(options);
  return entry->second;
}

// Derives the choice from the place, so a new layout gives a copy at the same spot the same
// variant. Rounding to eighths absorbs small errors: x = 1.01 and x = 1 both give 8.
int VariantAt(Vec3 position, int variants) {
  const glm::ivec3 cell = glm::round(position * 8.0f);
  return RandomSource(static_cast<std::uint64_t>(cell.x * 7919 + cell.z)).Range(0, variants);
}

}  // namespace

std::span<const MeshInstance> Scenery::Pieces() {
  const std::pair wanted(Owner().PoseVersion(), CopyCount());
  // Stores the new key and compares the old one in a single step.
  if (std::exchange(laidFor, wanted) != wanted) Lay(wanted.second);
  return pieces;
}

void Scenery::Describe(Fields& fields) {
  fields("source", source);
  fields("piece", piece);
  fields("variants", variants);
  fields("step", step);
  fields("count", count);
  fields("until", until);
  fields("pattern", pattern);
  fields("mirror", mirror);
}

int Scenery::CopyCount() const {
  if (!until || step == Vec3(0)) return count;
  // Projects the end point onto the step, in the object's space: an end 5 away with steps of 2
  // gives 3 copies, at 0, 2 and 4. An end behind the object gives none or a negative number, and
  // Lay then places nothing.
  return static_cast<int>(std::ceil(glm::dot(Owner().ToLocal(until->Position()), step) / glm::dot(step, step)));
}

void Scenery::Lay(int copies) {
  pieces.clear();
  const Object& object = Owner();
  const auto* theme = object.GetInParents<SceneryTheme>();
  ModelAsset* themed = theme ? theme->Piece(piece) : nullptr;
  ModelAsset* model = themed ? themed : source.Get();
  // An empty pattern would also make the remainder below divide by zero.
  if (!model || pattern.empty()) return;

  const Mat4 origin =
      glm::scale(glm::translate(Mat4(1), object.Position()) * glm::mat4_cast(object.Rotation()), object.Scale());
  // Flips x and moves the twin across the parent's middle: an unturned, unscaled object at local x
  // = 3 is shifted by -6, to -3.
  const Mat4 across = glm::scale(glm::translate(Mat4(1), kRight * (-2 * object.LocalPosition().x)), {-1, 1, 1});
  std::vector<const Mesh*> meshes(std::max(variants, 1));
  for (int copy = 0; copy < copies; ++copy) {
    if (pattern[copy % pattern.size()] == '.') continue;
    for (int side = 0; side < (mirror ? 2 : 1); ++side) {
      const Mat4 matrix = glm::translate(side == 0 ? origin : origin * across, step * static_cast<float>(copy));
      // The side shifts the place by a unit, so twins that share a spot can still differ.
      const int variant = VariantAt(Vec3(matrix[3]) + kRight * static_cast<float>(side), variants);
      if (!meshes[variant]) meshes[variant] = &MeshFor(*model, theme, variant);
      if (!meshes[variant]->vertices.empty()) pieces.push_back({meshes[variant], matrix});
    }
  }
}

}  // namespace engine
