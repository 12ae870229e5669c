#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/models/paint.h"
#include "engine/models/primitive.h"

namespace engine {

class ModelAsset;

/// One line of a model file: where it stands, how often, in what paint, and what it draws or holds. docs/models.md
/// explains the fields.
struct Shape {
  /// How far each copy may stray, both ways.
  struct Jitter {
    Vec3 at{0};
    Vec3 turn{0};
    float scale = 0;

    void Describe(Fields& fields);
  };

  void Describe(Fields& fields);
  void Read(const Node& node, const Reader& reader);

  // Place.
  std::optional<Vec2> on;
  Vec3 at{0};
  Vec3 turn{0};
  Vec3 scale{1};
  bool unmirror = false;

  // Copies.
  bool mirror = false;
  int repeat = 1;
  Vec3 step{0};
  Vec3 spin{0};
  Vec3 around{0};
  bool centered = false;
  std::optional<Jitter> jitter;
  float chance = 1;
  bool pick = false;

  // Looks. What a line leaves open it takes from the line that holds it.
  Named<Paint> palette;
  std::optional<Paint> color;
  std::optional<Vec2> bright;
  std::optional<float> unlit;
  std::optional<float> gloss;
  std::optional<float> fade;
  std::optional<bool> outline;
  std::optional<float> decal;
  std::optional<int> sides;

  // Contents.
  std::string part;
  Vec3 pivot{0};
  Primitive primitive;
  std::optional<float> glow;
  std::optional<float> light;
  float strength = 0.4f;
  Ref<ModelAsset> model;
  std::vector<Shape> shapes;
};

}  // namespace engine
