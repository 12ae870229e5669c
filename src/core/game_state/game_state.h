#pragma once

namespace Palvanteer {

/// The phase that the game is in. Any may follow any other.
enum class GameState {
  /// From launch until the first run ends; the first menu is shown in it.
  None,
  Menu,
  /// A room is being built.
  PreGame,
  Game,
  /// The room is cleared and its door may be used.
  LevelComplete,
  /// The hero has fallen and may still be revived.
  PreLevelFailed,
  LevelFailed,
  LocationComplete,
  CalculateCollectedItems,
};

/// When a listener sets another state, the listeners behind it hear of the newer one first.
struct GameStateChangeEvent {
  Palvanteer::GameState GameState{};
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::GameState;
using Palvanteer::GameStateChangeEvent;
}  // namespace Scripts
