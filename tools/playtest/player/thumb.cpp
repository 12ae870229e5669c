#include "playtest/player/thumb.h"

#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "hero/joystick/dynamic_joystick.h"

namespace playtest {
namespace {

using engine::Input;
using Kind = engine::InputEvent::Kind;

constexpr float kDrag = 120;
/// A held joystick that has shown no direction for this long was reset by the game, and is pressed again.
constexpr int kFramesToNotice = 3;

engine::Vec2 RestingPlace() { return engine::Graphics::CanvasSize() * engine::Vec2{0.5f, 0.2f}; }

}  // namespace

void Thumb::Steer(engine::Vec2 direction) {
  const bool wasReset = framesDown >= kFramesToNotice && Scripts::DynamicJoystick::Direction() == engine::Vec2{};
  if (direction == engine::Vec2{} || wasReset) {
    if (std::exchange(isDown, false)) Input::Post({Kind::PointerUp, Input::PointerPosition()});
    framesDown = 0;
    return;
  }
  if (!isDown) Press();
  ++framesDown;
  Input::Post({Kind::PointerMove, RestingPlace() + engine::Normalized(direction) * kDrag});
}

void Thumb::Drum() { isDown ? Lift() : Press(); }

void Thumb::Press() {
  Input::Post({Kind::PointerDown, RestingPlace()});
  isDown = true;
}

}  // namespace playtest
