/*
 * Collects input events between frames and turns them into the state that the game queries. `Post`
 * only queues; `Step` clears the marks of the last frame, applies the queue in order, and then
 * lets the arrow keys steer the finger. The queries read what that step left behind, so their
 * answers hold until the next one.
 */
#include "engine/input/input.h"

#include <bitset>
#include <vector>

#include "engine/input/key_steering.h"
#include "engine/scene/log.h"
#include "engine/scene/state.h"
#include "engine/ui/text_input.h"

namespace engine {
namespace {

using Keys = std::bitset<kKeyCount>;

// `pressed` and `released` last for one frame, `held` until the key goes up.
struct InputState {
  std::vector<InputEvent> posted;
  Finger finger;
  Keys held;
  Keys pressed;
  Keys released;
};

InputState& Self() { return State<InputState>(); }

void PressKey(Key key) {
  InputState& self = Self();
  // A focused field swallows the key, which therefore never becomes held.
  if (TextInput* field = TextInput::Focused()) return field->Press(key);
  // A repeated key-down for a key that is still held is not a new press.
  if (!self.held[int(key)]) self.pressed.set(int(key));
  self.held.set(int(key));
}

void ReleaseKeys(Keys keys) {
  // Only keys that were held count as released, so this must come before they are cleared. The
  // release of a key that went into a text field reports nothing.
  Self().released |= Self().held & keys;
  Self().held &= ~keys;
}

void Apply(const InputEvent& event) {
  Finger& finger = Self().finger;
  KeySteering& steering = State<KeySteering>();
  switch (event.kind) {
    case InputEvent::Kind::PointerDown:
      // The keys' finger is lifted first, so that the mouse begins a press of its own.
      steering.YieldToMouse(finger, event.position);
      finger.Press(event.position);
      break;
    case InputEvent::Kind::PointerMove:
      if (!steering.HoldsFinger()) finger.Move(event.position);
      break;
    case InputEvent::Kind::PointerUp:
      if (steering.HoldsFinger()) break;
      // The finger is brought to the place of the release, which may differ from the last move.
      finger.Move(event.position);
      finger.Release(true);
      break;
    case InputEvent::Kind::Wheel: finger.router.Wheel(event.position, event.notches); break;
    case InputEvent::Kind::KeyDown: PressKey(event.key); break;
    case InputEvent::Kind::KeyUp: ReleaseKeys(Keys().set(int(event.key))); break;
    case InputEvent::Kind::Text:
      if (TextInput* field = TextInput::Focused()) field->Type(event.text);
      break;
    case InputEvent::Kind::ReleaseAll:
      ReleaseKeys(Keys().set());
      finger.Release(false);
      break;
  }
}

}  // namespace

Vec2 Input::PointerPosition() { return Self().finger.position; }

bool Input::IsPointerHeld() { return Self().finger.isHeld; }

bool Input::WasPointerPressed() { return Self().finger.wasPressed; }

bool Input::WasPointerReleased() { return Self().finger.wasReleased; }

std::optional<Touch> Input::CurrentTouch() {
  const Finger& finger = Self().finger;
  if (!finger.isHeld && !finger.wasReleased) return std::nullopt;
  Touch touch{.position = finger.position, .phase = finger.hasMoved ? TouchPhase::Moved : TouchPhase::Stationary};
  if (finger.wasPressed) touch.phase = TouchPhase::Began;
  // The later checks win: a press and release within one frame is `Ended`, not `Began`.
  if (!finger.isHeld) touch.phase = TouchPhase::Ended;
  return touch;
}

bool Input::IsKeyHeld(Key key) { return Self().held[int(key)]; }

bool Input::WasKeyPressed(Key key) { return Self().pressed[int(key)]; }

bool Input::WasKeyReleased(Key key) { return Self().released[int(key)]; }

// `WasPointerPressed` catches a click that was over within the frame.
bool Input::IsAnythingHeld() { return IsPointerHeld() || WasPointerPressed() || Self().held.any(); }

void Input::Post(InputEvent event) { Self().posted.push_back(std::move(event)); }

void Input::Step() {
  InputState& self = Self();
  self.pressed.reset();
  self.released.reset();
  self.finger.wasPressed = self.finger.wasReleased = self.finger.hasMoved = false;
  // The queue is emptied before it is applied, so an event posted meanwhile waits for the next
  // step.
  for (const InputEvent& event : std::exchange(self.posted, {})) Guarded("Input", [&] { Apply(event); });

  // Opposite keys cancel out: Right and Left together give 1 - 1 = 0.
  const Vec2 direction(IsKeyHeld(Key::Right) - IsKeyHeld(Key::Left), IsKeyHeld(Key::Up) - IsKeyHeld(Key::Down));
  const bool doublePress = WasKeyPressed(Key::Space) || WasKeyPressed(Key::RightButton);
  Guarded("Steering", [&] { State<KeySteering>().Step(self.finger, direction, doublePress); });
}

}  // namespace engine
