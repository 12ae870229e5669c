#pragma once

#include <optional>
#include <string>

#include "engine/input/key.h"
#include "engine/math/vectors.h"

namespace engine {

/// Something that the player did, as a window or a tool reports it.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, ReleaseAll };

  Kind kind;
  /// Of the pointer events and the wheel.
  Vec2 position{0};
  /// Away from the player is positive.
  float notches = 0;
  Key key = Key::None;
  std::string text{};
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// The pointer seen as a finger.
struct Touch {
  int fingerId = 0;
  Vec2 position{0};
  TouchPhase phase = TouchPhase::Began;
};

/// The keys and the one pointer, as they stand in this frame. Positions are on a screen of `Graphics::CanvasSize()`,
/// with the origin at the bottom left.
class Input {
 public:
  static Vec2 PointerPosition();
  static bool IsPointerHeld();
  static bool WasPointerPressed();
  static bool WasPointerReleased();
  /// From the frame of the press to that of the release.
  static std::optional<Touch> CurrentTouch();

  /// Keys that go into a text field are not reported.
  static bool IsKeyHeld(Key key);
  static bool WasKeyPressed(Key key);
  static bool WasKeyReleased(Key key);
  /// A key or the pointer.
  static bool IsAnythingHeld();

  /// It takes effect in the next frame.
  static void Post(InputEvent event);
  /// The application's step.
  static void Step();
};

}  // namespace engine
