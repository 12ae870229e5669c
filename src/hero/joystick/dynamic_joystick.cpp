/*
 * Turns a press and a drag into a direction that other code reads through the static Direction().
 * StartMovement and StopMovement are offered as named actions in Describe, and StopMovement also
 * runs on panel and room events. Between the two, OnFrame moves the knob and writes the vector for
 * as long as isSteering holds. The vector lives in shared state, so readers need no reference to
 * the joystick.
 */
#include "hero/joystick/dynamic_joystick.h"

#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "core/ui/panel_events.h"
#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/input/steering_area.h"
#include "engine/scene/state.h"
#include "engine/ui/widget.h"
#include "hero/joystick/joystick_events.h"

namespace Scripts {
namespace {

constexpr float kQuickPressSeconds = 0.15f;

struct JoystickState {
  engine::Vec2 directionVector;
};
JoystickState& Self() { return engine::State<JoystickState>(); }

}  // namespace

engine::Vec2 DynamicJoystick::Direction() { return Self().directionVector; }

void DynamicJoystick::Describe(engine::Fields& fields) {
  fields.Required("joystick", joystick);
  fields.Required("joystickBackground", joystickBackground);
  fields("maxDistanceMultiplier", maxDistanceMultiplier);
  fields.Action("StartMovement", this, &DynamicJoystick::StartMovement);
  fields.Action("StopMovement", this, &DynamicJoystick::StopMovement);
}

void DynamicJoystick::OnCreate() {
  // The resting places are noted before a press can move the widgets, and StopMovement puts them
  // back there.
  initialJoystickPosition = joystick->AnchoredPosition();
  initialJoystickBackgroundPosition = joystickBackground->AnchoredPosition();
  maxDistance = joystickBackground->Size().y;

  const auto resetForRoom = [this](const GameStateChangeEvent& event) {
    if (event.GameState == GameState::PreGame || event.GameState == GameState::Game) StopMovement();
  };
  PubSubManager::RegisterListener<GameStateChangeEvent>({this, resetForRoom}, true);
  PubSubManager::RegisterListener<ShowPanelEvent>({this, [this](const ShowPanelEvent&) { StopMovement(); }}, true);
}

void DynamicJoystick::StartMovement() {
  // A running window means that the last press was under 0.15 seconds ago. Casting closes it, so a
  // third quick press opens a new window instead of casting again.
  if (quickPressWindow.IsRunning()) {
    quickPressWindow.Stop();
    PubSubManager::Publish<CastUltimateEvent>();
  } else {
    quickPressWindow = StartRoutine(HoldQuickPressWindow());
  }
  // A press that casts the ultimate also starts steering like any other.
  PubSubManager::Publish<OnInputStart>();

  startPoint = engine::Input::PointerPosition();
  joystick->SetScreenPosition(startPoint);
  joystickBackground->SetScreenPosition(startPoint);
  isSteering = true;
}

// The routine does nothing but last; StartMovement only asks its handle whether it is still
// running.
engine::Routine DynamicJoystick::HoldQuickPressWindow() { co_await engine::Seconds{kQuickPressSeconds}; }

// This comes before the frame's routines, so the hero answers a drag in the frame that brought it.
void DynamicJoystick::OnFrame() {
  const GameState state = GameStateManager::CurrentState();
  // Leaving these states drops the steering until the next press, even if the state comes back
  // meanwhile.
  isSteering = isSteering && (state == GameState::Game || state == GameState::LevelComplete);
  if (!isSteering) return;

  const float radius = maxDistance / maxDistanceMultiplier;
  engine::Vec2 drag = engine::Input::PointerPosition() - startPoint;
  // A ring 300 high with the multiplier 3 gives a radius of 100. A drag of 250 is cut to 100 and
  // yields length 1, while a drag of 50 yields 0.5.
  if (glm::length(drag) > radius) drag = engine::Normalized(drag) * radius;
  joystick->SetScreenPosition(startPoint + drag);
  Self().directionVector = drag / radius;
}

void DynamicJoystick::StopMovement() {
  isSteering = false;
  // This is also published when nothing was pressed, as at the start of a room, so listeners must
  // accept an end without a start.
  PubSubManager::Publish<OnInputEnd>();
  Self().directionVector = {};
  joystick->SetAnchoredPosition(initialJoystickPosition);
  joystickBackground->SetAnchoredPosition(initialJoystickBackgroundPosition);
  engine::SteeringArea::NoteReset();
}

}  // namespace Scripts
