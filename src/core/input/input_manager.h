#pragma once

#include "engine/input/key.h"
#include "engine/math/vectors.h"
#include "engine/scene/listener.h"

namespace Palvanteer {

enum class KeyEventType { KeyDown, KeyHold, KeyUp };

/// Keys by subscription, and the finger as a joystick or as a pair of axes.
class InputManager {
 public:
  static void Initialize();

  static void Subscribe(KeyEventType type, engine::Key keyCode, const engine::Listener<>& subscriberAction,
                        bool unregisterOnSceneUnload);
  static void Unsubscribe(KeyEventType type, engine::Key keyCode, const engine::Listener<>& subscriberAction);
  static void SimulateKeyPress(KeyEventType type, engine::Key keyCode);

  static bool IsTouching();
  /// The way from where the touch began, in screen heights, and at most 0.2 long.
  static engine::Vec2 GetJoystickInput();
  /// In percent of the screen; zero without a touch.
  static engine::Vec2 GetScreenTouchPosition();
  /// How far that moved in this frame.
  static engine::Vec2 GetAxesDelta();
  /// From -1 at one edge to 1 at the other; 0 without a touch.
  static float GetCenteredHorizontalAxisValue();
  static float GetCenteredVerticalAxisValue();
};

}  // namespace Palvanteer
