#pragma once

#include <cstdint>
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

  /// The way to `goal`, or as near as one can walk, going round spikes where that is not much longer. The first
  /// step comes last.
  std::vector<Spot> Route(Spot start, Spot goal) const;

 private:
  enum class Ground : std::uint8_t { Open, Spiked, Blocked };

  void Mark(const Footprint& footprint, Ground ground);
  Ground GroundAt(Spot spot) const;

  std::vector<Ground> cells;
};

}  // namespace playtest
