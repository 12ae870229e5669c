#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/models/mesh.h"
#include "engine/models/shape.h"

namespace engine {

struct MeshOptions {
  /// Wins over the model's own colours of the same names.
  Palette palette{};
  /// Decides what the model leaves to chance.
  std::uint64_t seed = 0;
  /// 1 suits the size at which rooms are shown; close-ups want more.
  float detail = 1;
  Mat4 placement{1};
};

/// A model file: a tree of primitives and named parts. Its triangles are only made when they are first asked for, so
/// a game that draws nothing pays nothing.
class ModelAsset : public Asset {
 public:
  enum class Style { Character, Scenery };

  void Describe(Fields& fields) override;
  void Read(const Node& node) override;

  /// Made once for each detail; it stays at its address for as long as the asset lives.
  const Mesh& GetMesh(float detail = 1);
  /// Makes a new mesh. Throws a `ContentError` for an unknown colour, too many parts or a model that includes itself.
  Mesh Build(const MeshOptions& options) const;

 private:
  friend class MeshBuilder;

  Shape root;
  Style style = Style::Character;
  /// How a variant differs from what it extends: the shapes added to named parts, and the parts left out.
  Named<std::vector<Shape>> attach;
  std::vector<std::string> omit;

  std::map<float, Mesh> meshes;
};

}  // namespace engine
