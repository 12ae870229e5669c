#pragma once

#include "engine/scene/component.h"

namespace engine {
class Widget;
}

namespace Scripts {

/// The floating joystick of a run. Its ring jumps to wherever the finger comes down, and a quick second press casts
/// the ultimate. A panel or a new room lets go of it, even while the finger is still down.
class DynamicJoystick : public engine::Component {
 public:
  /// Of length 0 to 1.
  static engine::Vec2 Direction();

  void Describe(engine::Fields& fields) override;

  void StartMovement();
  void StopMovement();

 private:
  void OnCreate() override;
  void OnFrame() override;
  engine::Routine HoldQuickPressWindow();

  engine::Ref<engine::Widget> joystick;
  engine::Ref<engine::Widget> joystickBackground;
  /// The ring's height divided by this is how far the knob travels.
  float maxDistanceMultiplier = 3;

  engine::Vec2 initialJoystickPosition;
  engine::Vec2 initialJoystickBackgroundPosition;
  float maxDistance = 0;
  engine::Vec2 startPoint;
  bool isSteering = false;
  engine::RoutineHandle quickPressWindow;
};

}  // namespace Scripts
