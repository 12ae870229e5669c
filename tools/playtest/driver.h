#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key.h"
#include "engine/scene/object.h"

namespace playtest {

/// The game did not do what was expected of it.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A player's hands and eyes on the running application: it turns the frames, posts pointer and key input, and reads
/// the screen. What cannot be done throws a `Failure`.
///
/// A path names an object of the interface that is showing: "Pause/Resume" is a Resume anywhere below a Pause, and
/// "Cell#3" the third such Cell. A copy of a template answers to the template's name.
class Driver {
 public:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr float kPatience = 10;

  void RunFrames(int count);
  /// Of real time, which goes on while the game stands still.
  void Wait(float seconds);
  /// `what` says what failed to happen.
  void WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds = kPatience);
  /// Until the object shows and, if it takes presses, nothing covers it.
  void WaitFor(std::string_view path, float seconds = kPatience);

  /// Null when nothing of that name is showing.
  static engine::Object* Find(std::string_view path);
  static std::vector<engine::Object*> FindAll(std::string_view path);
  static engine::Object& Require(std::string_view path);
  static bool IsShown(std::string_view path) { return Find(path) != nullptr; }
  /// Whether a tap would reach the object, and it would answer.
  static bool CanTap(std::string_view path);
  static bool CanTap(const engine::Object& object);
  /// What the object's text reads or, without one, the texts below it joined by " | ".
  static std::string TextOf(std::string_view path);
  static engine::Vec2 CenterOf(const engine::Object& object);

  /// Clicks the middle of the object, after scrolling to it if need be. Fails when it is hidden or covered.
  void Tap(std::string_view path) { Tap(Require(path)); }
  void Tap(engine::Object& object);
  /// As `Tap`, after waiting for the object to show and for a shower of coins or a video to pass.
  void TapWhenFree(std::string_view path);
  /// Moves the pointer evenly, over that time.
  void Drag(engine::Vec2 to, float seconds);
  /// Drags that far from the middle of the object, and lets go.
  void Swipe(std::string_view path, engine::Vec2 by);
  void Wheel(std::string_view path, float notches);
  void Type(std::string text);
  void Stroke(engine::Key key);

  // These take effect with the next frame, and run none.
  void Press(engine::Vec2 point);
  void MoveTo(engine::Vec2 point);
  void Release();
  void HoldKey(engine::Key key);
  void ReleaseKey(engine::Key key);

 private:
  void ScrollTo(const engine::Object& object);

  engine::Vec2 pointer{0};
};

}  // namespace playtest
