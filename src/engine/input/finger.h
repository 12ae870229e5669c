#pragma once

#include <utility>

#include "engine/math/vectors.h"
#include "engine/ui/pointer_router.h"

namespace engine {

/// The one pointer that the game knows of, whether the mouse or the keys are moving it.
struct Finger {
  void Press(Vec2 point) {
    position = point;
    isHeld = wasPressed = true;
    router.Press(point);
  }

  void Move(Vec2 point) {
    hasMoved |= point != position;
    position = point;
    if (isHeld) router.Move(point);
  }

  /// With `clicks` off, as when the window loses the mouse, nothing under it is clicked.
  void Release(bool clicks) {
    if (!std::exchange(isHeld, false)) return;
    wasReleased = true;
    if (clicks) return router.Release(position);
    router.Cancel();
  }

  PointerRouter router;
  Vec2 position{0};
  bool isHeld = false;
  // In this frame.
  bool wasPressed = false;
  bool wasReleased = false;
  bool hasMoved = false;
};

}  // namespace engine
