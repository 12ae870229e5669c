#pragma once

#include "engine/input/finger.h"

namespace engine {

class SteeringArea;

/// Works the finger for the keys, on the `SteeringArea` and nowhere else.
class KeySteering {
 public:
  /// Once a frame, with the arrows' direction and whether a double press is asked for.
  void Step(Finger& finger, Vec2 direction, bool doublePress);

  /// The mouse is about to take the finger, and keeps it until it lets go.
  void YieldToMouse(Finger& finger, Vec2 point);
  void NoteReset() { wasReset = true; }
  bool HoldsFinger() const { return holdsFinger; }

 private:
  void PressTwice(Finger& finger, const SteeringArea& area);
  void Press(Finger& finger, Vec2 point);
  void Lift(Finger& finger);

  /// Where the present press, the mouse's or the keys', came down.
  Vec2 origin{0};
  /// The game time of the last press.
  double pressedAt = -1;
  bool holdsFinger = false;
  bool wasReset = false;
};

}  // namespace engine
