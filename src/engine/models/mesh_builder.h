#pragma once

#include <string_view>

#include "engine/math/random.h"
#include "engine/models/model_asset.h"

namespace engine {

/// Walks the lines of a model, and of the models that it includes, and gathers their triangles into one mesh.
class MeshBuilder {
 public:
  static Mesh Build(const ModelAsset& model, const MeshOptions& options);

 private:
  /// What a line hands down to the lines that it holds.
  struct Scope {
    Mat4 frame{1};
    const Palette* palette = nullptr;
    Vec3 color{1};
    float brightness = 1;
    float unlit = 0;
    float gloss = 0;
    float fade = 0.16f;
    bool outline = true;
    Tessellation tessellation{};
    /// Of the nearest enclosing sphere, for the lines that stand `on` it.
    Vec3 sphereRadii{1};
    std::uint32_t part = 0;
    /// "R" or "L" within a mirrored line.
    std::string_view side{};
    /// The nearest model that attaches to parts or omits them.
    const ModelAsset* variant = nullptr;
    int depth = 0;
  };

  MeshBuilder(const ModelAsset& model, const MeshOptions& options);

  void AddModel(const ModelAsset& model, Scope scope);
  void AddLine(const Shape& line, Scope scope, bool paletteWins = true);
  void AddRepeats(const Shape& line, const Scope& scope);
  void AddCopy(const Shape& line, Scope scope);
  void Place(const Shape& line, Scope& scope);
  void Dress(const Shape& line, Scope& scope);
  void BeginPart(const Shape& line, Scope& scope);
  void AddSolid(const Primitive::Solid& solid, const Scope& scope);
  [[noreturn]] void Fail(std::string_view problem) const;

  const ModelAsset& top;
  float detail;
  RandomSource chance;
  Mesh mesh;
};

}  // namespace engine
