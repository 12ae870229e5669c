#pragma once

#include "playtest/player/player.h"

namespace playtest {

/// What the account brings into a run.
struct Power {
  static Power Now();
  std::string ToJson() const;

  int accountLevel = 0;
  float attack = 0;
  float health = 0;
};

/// A sensible player who spends no money, over as many launches as it takes. Between runs it visits the pages of the
/// menu in the order in which their tutorials come, and it rests when the energy is gone.
class Campaign {
 public:
  explicit Campaign(Session& session) : session(session) {}

  /// Whether the last location has been cleared.
  bool IsWon() const { return isWon; }
  /// Collects and spends what there is, and plays a run in the newest location.
  RunReport PlayNextRun();

  engine::Hook<const Power&> runBegins;
  engine::Hook<const RoomReport&> fightWon;

 private:
  void Rest();
  void VisitMenus();
  void CollectRewards();
  void RaiseTalents();
  void OpenChests();

  Session& session;
  std::optional<Player> player;
  bool isWon = false;
};

}  // namespace playtest
