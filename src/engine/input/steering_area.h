#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Marks the touch area of a joystick, so that a desktop can work it without the mouse: the arrow keys drag a finger
/// there, and Space or the right button make a quick double press that keeps the direction. The keys touch nothing
/// while something else covers the area.
class SteeringArea : public Component {
 public:
  /// The enabled one, if any.
  static SteeringArea* Current();
  /// Says that the joystick has let go of the finger, so that arrows that are still held press again.
  static void NoteReset();

  /// Where the keys' finger comes down, on the screen.
  Vec2 PressPoint() const;
  float Reach() const { return reach; }
  float DoublePressSeconds() const { return doublePressSeconds; }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;

  /// The object whose middle the finger presses; without one, the area's own.
  Ref<Object> pressAt;
  /// How far the finger drags.
  float reach = 200;
  /// Two presses within this much game time are a double press, which the arrows never make.
  float doublePressSeconds = 0.15f;
};

}  // namespace engine
