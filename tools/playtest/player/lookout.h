#pragma once

#include <vector>

#include "playtest/player/floor_map.h"

namespace playtest {

/// A player's eye for danger. It knows only what can be seen: where things are, and how they moved between two looks.
/// Now and then it overlooks a shot.
class Lookout {
 public:
  /// `seconds` have passed since the last look.
  void Look(float seconds);

  /// How likely the hero is to be hit in the next half second, running from `start` at `velocity` for at most
  /// `length`; 0 when it is safe.
  float Danger(Spot start, engine::Vec2 velocity, float length, const FloorMap& floor) const;
  /// How pressed the hero would be there, by the enemies and shots around.
  float Crowding(Spot spot) const;

 private:
  struct Threat {
    engine::Ref<engine::Collider> collider;
    Footprint footprint;
    engine::Vec2 velocity;
    /// The room that it is given.
    float berth;
    bool isOverlooked = false;
  };

  std::vector<Threat> threats;
  int shotsSeen = 0;
};

}  // namespace playtest
