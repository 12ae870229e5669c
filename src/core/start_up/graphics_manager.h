#pragma once

#include "engine/render/graphics.h"

namespace Palvanteer {

/// Fixes the display's timing before the first scene loads, and keeps the screen awake through the long stretches in
/// which the hero fights without a touch.
class GraphicsManager {
 public:
  static constexpr int kTargetFrameRate = 60;

  static void Initialize() {
    engine::Graphics::SetKeepsScreenAwake(true);
    engine::Graphics::SetTargetFrameRate(kTargetFrameRate);
  }
};

}  // namespace Palvanteer
