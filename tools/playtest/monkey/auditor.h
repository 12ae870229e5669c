#pragma once

#include <string>

#include "playtest/monkey/belongings.h"
#include "playtest/player/panels.h"

namespace playtest {

/// Looks at every frame of one started launch for what must never happen, whatever the player does: a negative amount,
/// an item that comes or goes without a cause, gems taken in the shop for nothing, and time that stays stopped.
class Auditor {
 public:
  explicit Auditor(Driver& driver);

  /// Call it once a frame is over.
  void Inspect();
  /// The first thing that was wrong; empty while all is well.
  const std::string& Fault() const { return fault; }

 private:
  /// What the frame began with.
  struct Scene {
    Belongings owned;
    bool isShopping = false;
    bool isDismantling = false;
    bool mayGetItems = false;
  };

  Scene Look() const;
  bool IsOpen(Scripts::PanelsType type) const;
  void InspectAmounts(const Belongings& now);
  void InspectItems(const Belongings& now);
  void InspectTime();
  void Expect(bool holds, std::string_view otherwise);

  Panels panels;
  Scene before;
  double timeRanAt = 0;
  double stopWasExplainedAt = 0;
  std::string fault;
};

}  // namespace playtest
