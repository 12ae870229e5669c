#pragma once

#include <optional>

#include "core/game_state/game_state.h"
#include "engine/scene/hook.h"
#include "playtest/player/fighter.h"
#include "playtest/player/panels.h"
#include "playtest/player/run_report.h"
#include "playtest/player/thumb.h"
#include "playtest/session.h"

namespace playtest {

/// Someone of fair skill who plays runs through the joystick and the buttons alone. It serves one launch, which it
/// starts, and throws a `Failure` when the game stalls.
class Player {
 public:
  explicit Player(Session& session, bool dodges = true);

  /// Plays the run that is under way or waits to be resumed, or else a new one in the selected location, which needs
  /// its energy. Ends in the menu, with its popups closed.
  RunReport PlayRun();
  /// As `PlayRun`, but stops early, with the thumb lifted, once the condition holds.
  void PlayUntil(const std::function<bool()>& condition);

  static bool IsInMenu();
  /// Answers panels until the menu is clear, or a run has been resumed.
  void CloseAllPanels();
  /// Taps the world panel's button for it.
  void SelectHardMode();
  Panels& GetPanels() { return panels; }

  engine::Hook<const RoomReport&> fightWon;

 private:
  void StartRun();
  void Step();
  void FollowRooms();
  void Steer();
  void Record();

  Session& session;
  bool dodges;
  Panels panels;
  Thumb thumb;
  /// Made anew when a room begins and when it is cleared, since its door has then opened.
  std::optional<Fighter> fighter;

  RunReport report;
  Scripts::GameState lastState{};
  std::int64_t stateBeganInFrame = 0;
  double fightBeganAt = 0;
  float damageBeforeFight = 0;
};

}  // namespace playtest
