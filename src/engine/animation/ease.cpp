/*
 * Maps a share of time to a share of change, with times outside 0 to 1 held at the ends.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float kOvershoot = 1.70158f;  // Ten percent.
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    // Dips below 0 first: at 0.5 it gives about -0.088, and OutBack, its mirror image, about
    // 1.088.
    case Ease::InBack: return t * t * (t - kOvershoot * rest);
    case Ease::OutBack: return 1 - Eased(Ease::InBack, rest);
  }
  return t;
}

}  // namespace engine
