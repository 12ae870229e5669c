#pragma once

#include "engine/math/vectors.h"

namespace playtest {

/// A thumb on the joystick, through the same pointer events that a window sends. Each call is one frame's worth.
class Thumb {
 public:
  /// Holds the joystick in that direction, or lets go of it for none.
  void Steer(engine::Vec2 direction);
  void Lift() { Steer({}); }
  /// Presses in one frame and lifts in the next, so that a few frames of it make a double press.
  void Drum();

 private:
  void Press();

  bool isDown = false;
  int framesDown = 0;
};

}  // namespace playtest
