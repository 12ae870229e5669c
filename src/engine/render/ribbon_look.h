#pragma once

#include <optional>
#include <span>

#include "engine/render/painter.h"
#include "engine/render/view.h"

namespace engine {

class Fields;

/// How a line or a trail looks, from its start to its end. Widths are in world units.
struct RibbonLook {
  float width = 0.1f;
  std::optional<float> endWidth;
  Color color;
  std::optional<Color> endColor;
  /// The width of a white core, as a share of the whole.
  float core = 0;
  Blend blend = Blend::Normal;

  void Describe(Fields& fields);
  void Draw(Painter& painter, const View& view, std::span<const Vec3> points) const;
};

}  // namespace engine
