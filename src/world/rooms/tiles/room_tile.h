#pragma once

#include "core/game_state/game_state.h"
#include "engine/scene/component.h"
#include "world/rooms/tiles/water_side_type.h"

namespace Scripts {

/// A cell that picks its look from the neighbours of its own kind. Its probes report them while the room is built;
/// when the room starts, the look is final and the tile costs the physics nothing more.
class RoomTile : public engine::Component {
 public:
  void AddState(WaterSideType side);

 protected:
  virtual void ShowLook(Sides neighbours) = 0;

 private:
  void OnCreate() override;
  void OnGameStateChanged(const GameStateChangeEvent& event);

  Sides found;
};

}  // namespace Scripts
