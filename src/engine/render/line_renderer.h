#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/ribbon_look.h"

namespace engine {

/// A smooth line through points of the world: a beam, an aim, a bolt of lightning.
class LineRenderer : public Drawable {
 public:
  const std::vector<Vec3>& Positions() const { return positions; }
  void SetPositions(std::vector<Vec3> value) { positions = std::move(value); }
  /// Adds points as far as `index` if there are fewer.
  void SetPosition(int index, Vec3 position);
  void SetWidth(float width) { look.width = width; }
  Color GetColor() const { return look.color; }
  void SetColor(Color color) { look.color = color; }

  void Describe(Fields& fields) override;
  void Draw(Painter& painter, const View& view, DrawStage stage) override;

 private:
  std::vector<Vec3> positions;
  /// Otherwise the positions are relative to the object.
  bool useWorldSpace = true;
  /// How far the line crackles to the sides, in world units.
  float jitter = 0;
  RibbonLook look;
};

}  // namespace engine
