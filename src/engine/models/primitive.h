#pragma once

#include <optional>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/models/surface.h"

namespace engine {

/// How finely round things are cut up.
struct Tessellation {
  /// The size that a unit of the primitive has in the finished model, times the wanted detail.
  float magnification = 1;
  /// Scenery is coarser and, having no outline, keeps its points sharp.
  bool isScenery = false;
  std::optional<int> fixedSides;

  int SidesFor(float radius) const;
};

/// The solid that one line of a model file draws, if it draws any. docs/models.md lists the kinds.
class Primitive {
 public:
  /// A surface, and the way from its space into the line's.
  struct Solid {
    Surface surface;
    Mat4 placement{1};
  };

  void Describe(Fields& fields);
  /// Fails at `line` when the fields cannot make one solid.
  void Check(const Node& line) const;

  std::optional<Solid> Build(const Tessellation& tessellation) const;
  const std::optional<Vec3>& SphereRadii() const { return sphere; }

 private:
  /// A corner of a plate: [x, y], or [x, y, 1] to stay sharp when the others are smoothed.
  struct Corner {
    Vec2 position{0};
    bool isSharp = false;

    void Read(const Node& node, const Reader& reader);
  };

  Solid BuildLimb(const Tessellation& tessellation) const;
  Polygon Outline(const Tessellation& tessellation) const;

  std::optional<Vec3> sphere;
  std::optional<Vec3> box;
  std::optional<Vec2> capsule;
  std::optional<Vec2> cone;
  std::optional<Vec2> torus;
  std::optional<std::vector<Vec2>> lathe;
  std::optional<std::vector<Corner>> plate;
  std::optional<std::vector<Corner>> flat;
  std::optional<Vec3> gear;
  std::optional<Vec3> star;
  std::optional<Vec2> disc;

  Vec3 from{0};
  Vec3 to{0, 1, 0};
  Vec2 arc{0, 360};
  float round = 0.01f;
  float depth = 0.015f;
  bool smooth = false;
};

}  // namespace engine
