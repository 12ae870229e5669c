#pragma once

#include <optional>

#include "engine/render/gl/scenery_cache.h"

namespace engine {

/// Draws the solid half of what one camera sees into a texture: scenery, what lies on the ground, and figures.
class CameraPass {
 public:
  /// Returns the target, which is left bound. `smooth` anti-aliases the figures.
  const RenderTarget& Draw(DrawKit& kit, const Sight& sight, glm::ivec2 pixelSize, bool smooth);

 private:
  SceneryCache scenery;
  std::optional<RenderTarget> target;
  std::optional<MultisampleTarget> samples;
};

}  // namespace engine
