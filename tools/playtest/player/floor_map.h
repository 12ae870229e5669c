#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "playtest/player/footprint.h"

namespace playtest {

/// Where in the present room the hero can stand, as it was when the map was made.
class FloorMap {
 public:
  static constexpr float kHeroRadius = 0.35f;

  FloorMap();

  bool IsFree(Spot spot) const { return GroundAt(spot) != Ground::Blocked; }
  bool IsSpiked(Spot spot) const { return GroundAt(spot) == Ground::Spiked; }

  /// The way towards `goal`, going round spikes where that is not much longer. It ends at the first place that
  /// `willDo`, or else as near to the goal as one can walk. The first step comes last.
  std::vector<Spot> Route(Spot start, Spot goal, const std::function<bool(Spot)>& willDo) const;

 private:
  enum class Ground : std::uint8_t { Open, Spiked, Blocked };

  void Mark(const Footprint& footprint, Ground ground);
  Ground GroundAt(Spot spot) const;

  std::vector<Ground> cells;
};

}  // namespace playtest
