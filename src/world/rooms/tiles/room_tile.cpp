/*
 * Gathers neighbour sides in a set and redraws on each report, until the first change to Game or
 * LevelComplete, which settles the look and drops the listener and the body.
 */
#include "world/rooms/tiles/room_tile.h"

#include "core/events/pub_sub_manager.h"
#include "engine/physics/body.h"
#include "world/rooms/tiles/side_triggers.h"

namespace Scripts {

void RoomTile::OnCreate() {
  PubSubManager::RegisterListener<GameStateChangeEvent>({this, &RoomTile::OnGameStateChanged}, true);
}

void RoomTile::AddState(WaterSideType side) {
  found.Add(side);
  ShowLook(found);
}

void RoomTile::OnGameStateChanged(const GameStateChangeEvent& event) {
  if (event.GameState != GameState::Game && event.GameState != GameState::LevelComplete) return;
  // A probe's last look can still add a side, so the probes retire before the final redraw.
  for (SideTrigger* probe : Owner().GetAllInChildren<SideTrigger>()) probe->Retire();
  ShowLook(found);
  PubSubManager::UnregisterListener<GameStateChangeEvent>({this, &RoomTile::OnGameStateChanged});
  if (auto* body = Owner().Get<engine::Body>()) body->DestroyComponent();
}

}  // namespace Scripts
