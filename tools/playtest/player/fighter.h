#pragma once

#include <optional>

#include "playtest/player/lookout.h"

namespace Scripts {
class PlayerController;
}

namespace playtest {

/// Decides where the hero runs in one room: out of harm's way, to a clear shot, to a figure, and to the door.
class Fighter {
 public:
  /// One that does not dodge moves only to get a shot and to leave the room.
  explicit Fighter(bool dodges) : dodges(dodges) {}

  /// The way to hold the joystick in this frame; none to stand and shoot.
  engine::Vec2 Decide(const Scripts::PlayerController& hero);

 private:
  void Think(const Scripts::PlayerController& hero);
  void PlanFight(const Scripts::PlayerController& hero);
  void PlanExit(Spot position);
  bool IsOnRoute(Spot position) const;
  engine::Vec2 AlongRoute(Spot position);
  engine::Vec2 SafestWay(Spot position, float speed) const;

  bool dodges;
  FloorMap floor;
  Lookout lookout;
  int frame = 0;

  std::optional<Spot> visiting;
  /// It is walking to another place, even though it seems to have a shot.
  bool isRepositioning = false;
  std::vector<Spot> route;
  /// While it is set, it overrules the route; no direction means holding still.
  std::optional<engine::Vec2> evasion;

  float damageSeen = 0;
  int lastProgressFrame = 0;
};

}  // namespace playtest
