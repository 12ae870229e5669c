/*
 * Stores the current phase and publishes every real change of it on the event bus.
 */
#include "core/game_state/game_state_manager.h"

#include "core/events/pub_sub_manager.h"

namespace Palvanteer {
namespace {

struct PhaseState {
  GameState currentState = GameState::None;
};
PhaseState& Self() { return engine::State<PhaseState>(); }

}  // namespace

GameState GameStateManager::CurrentState() { return Self().currentState; }

void GameStateManager::SetCurrentState(GameState value) {
  // Also ends the recursion when a listener sets the phase that is already current.
  if (value == Self().currentState) return;
  Self().currentState = value;
  PubSubManager::Publish(GameStateChangeEvent{value});
}

}  // namespace Palvanteer
