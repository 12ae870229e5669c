#pragma once

#include <optional>

#include "engine/render/gl/figure_patches.h"
#include "engine/render/gl/scenery_cache.h"

namespace engine {

/// Draws the solid half of what one camera sees into a texture: scenery, what lies on the ground, and figures.
class CameraPass {
 public:
  /// Returns the target, which is left bound. `smooth` anti-aliases the figures.
  const RenderTarget& Draw(DrawKit& kit, const Sight& sight, glm::ivec2 pixelSize, bool smooth);
  /// Spends a frame in which the camera's picture is hidden on making ready some of what it will show: its targets
  /// and a band of scenery. Returns false once there was nothing left to make.
  bool Prepare(DrawKit& kit, const Sight& sight, glm::ivec2 pixelSize, bool smooth);
  /// Makes the targets for pictures of that size unless they are there, and returns whether they had to be made.
  bool MakeTargets(glm::ivec2 pixelSize, bool smooth);

 private:
  /// Takes the patches of the target that have figures through the multisampled one.
  void DrawSmoothFigures(DrawKit& kit, const Sight& sight);

  FigurePatches figurePatches;
  SceneryCache scenery;
  std::optional<RenderTarget> target;
  std::optional<MultisampleTarget> samples;
};

}  // namespace engine
