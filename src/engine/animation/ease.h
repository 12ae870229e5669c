#pragma once

namespace engine {

/// How a change spreads over its time.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack };

/// Exactly 0 at 0 and 1 at 1; the back eases overshoot in between.
float Eased(Ease ease, float t);

}  // namespace engine
