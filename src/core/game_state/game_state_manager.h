#pragma once

#include "core/game_state/game_state.h"

namespace Palvanteer {

/// Holds the game's phase, so that the rest of the game can react to it instead of calling each other.
class GameStateManager {
 public:
  static GameState CurrentState();
  /// A change is stored first and announced after; the same state again is not announced.
  static void SetCurrentState(GameState value);
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::GameStateManager;
}  // namespace Scripts
