/*
 * Polls keys and touch once a frame and keeps the touch results for later calls. Subscriptions
 * live in two maps: one is scanned and called, the other holds the lasting entries and replaces
 * the first when a scene is unloaded. The touch becomes a joystick vector and a position in
 * percent, whose change between frames is the axes delta. Key subscribers run before the touch is
 * read, so they still see the joystick and delta of the frame before.
 */
#include "core/input/input_manager.h"

#include <map>

#include "core/start_up/template_manager.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/scene/state.h"

namespace Palvanteer {
namespace {

using engine::Input;
using engine::Vec2;

constexpr float kJoystickReach = 0.2f;

using Subscribers = std::map<std::pair<KeyEventType, engine::Key>, engine::Hook<>>;

struct InputManagerState {
  Subscribers inputSubscribers;
  // The listeners that survive a scene unload. Each was added to `inputSubscribers` as well, so
  // removal has to cover both maps.
  Subscribers unregistrableInputSubscribers;
  std::optional<Vec2> touchStartPosition;
  Vec2 joystickInput;
  Vec2 currentAxesInput;
  Vec2 previousAxesInput;
};
InputManagerState& Self() { return engine::State<InputManagerState>(); }

bool Happened(KeyEventType type, engine::Key key) {
  if (type == KeyEventType::KeyDown) return Input::WasKeyPressed(key);
  return type == KeyEventType::KeyHold ? Input::IsKeyHeld(key) : Input::WasKeyReleased(key);
}

/// Nobody is called before the scan is over, so subscribers are free to change the subscriptions.
void CheckActionsList() {
  std::vector<engine::Hook<>> due;
  for (const auto& [event, subscribers] : Self().inputSubscribers) {
    if (Happened(event.first, event.second)) due.push_back(subscribers);
  }
  for (const engine::Hook<>& subscribers : due) subscribers();
}

void CheckTouch() {
  InputManagerState& self = Self();
  const std::optional<engine::Touch> touch = Input::CurrentTouch();
  self.joystickInput = {};
  // Done before the early return, so the delta falls to 0 when the touch ends: the current value
  // stays as it was and the previous one now equals it.
  self.previousAxesInput = self.currentAxesInput;
  if (!touch || touch->phase == engine::TouchPhase::Ended) {
    self.touchStartPosition.reset();
    return;
  }

  self.currentAxesInput = InputManager::GetScreenTouchPosition();
  if (!self.touchStartPosition) {
    self.touchStartPosition = touch->position;
    // Without this, a finger lifted at 20 percent and put down at 80 would report a move of 60 in
    // its first frame.
    self.previousAxesInput = self.currentAxesInput;
  }
  // Both axes are divided by the height, which keeps the drag's angle. On a canvas 1000 high, a
  // drag of (100, 0) gives 0.1, and one of (300, 0) gives 0.3, which is then cut to 0.2.
  const Vec2 drag = (touch->position - *self.touchStartPosition) / engine::Graphics::CanvasSize().y;
  // Only a drag beyond the reach is normalised, so a zero drag, which has no direction, never is.
  self.joystickInput = glm::length(drag) > kJoystickReach ? glm::normalize(drag) * kJoystickReach : drag;
}

Vec2 CenteredAxes() {
  // Maps percent to the range from -1 to 1: 75 / 50 - 1 is 0.5. The touch is checked first because
  // the zero position given without one would come out as -1.
  return InputManager::IsTouching() ? InputManager::GetScreenTouchPosition() / 50.0f - 1.0f : Vec2{};
}

class InputManagerBehaviour : public engine::Component {
  void OnFrame() override {
    CheckActionsList();
    CheckTouch();
  }
};

}  // namespace

void InputManager::Initialize() {
  TemplateManager::InitializeManagerBehaviour<InputManagerBehaviour>();
  engine::Scene::Unloaded().Add([] { Self().inputSubscribers = Self().unregistrableInputSubscribers; });
}

void InputManager::Subscribe(KeyEventType type, engine::Key keyCode, const engine::Listener<>& subscriberAction,
                             bool unregisterOnSceneUnload) {
  Self().inputSubscribers[{type, keyCode}].Add(subscriberAction);
  if (!unregisterOnSceneUnload) Self().unregistrableInputSubscribers[{type, keyCode}].Add(subscriberAction);
}

void InputManager::Unsubscribe(KeyEventType type, engine::Key keyCode, const engine::Listener<>& subscriberAction) {
  Self().inputSubscribers[{type, keyCode}].Remove(subscriberAction);
  Self().unregistrableInputSubscribers[{type, keyCode}].Remove(subscriberAction);
}

void InputManager::SimulateKeyPress(KeyEventType type, engine::Key keyCode) {
  // Calls the subscribers at once instead of at the next scan, and only those of this exact type
  // and key.
  Self().inputSubscribers[{type, keyCode}]();
}

bool InputManager::IsTouching() { return Input::CurrentTouch().has_value(); }

Vec2 InputManager::GetJoystickInput() { return Self().joystickInput; }

Vec2 InputManager::GetScreenTouchPosition() {
  return IsTouching() ? Input::CurrentTouch()->position / engine::Graphics::CanvasSize() * 100.0f : Vec2{};
}

Vec2 InputManager::GetAxesDelta() { return Self().currentAxesInput - Self().previousAxesInput; }

float InputManager::GetCenteredHorizontalAxisValue() { return CenteredAxes().x; }

float InputManager::GetCenteredVerticalAxisValue() { return CenteredAxes().y; }

}  // namespace Palvanteer
