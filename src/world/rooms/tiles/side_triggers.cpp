/*
 * Passes a side up to the parent tile when a collider with the neighbour's tag overlaps the probe,
 * found by trigger event or by a final box query at retirement.
 */
#include "world/rooms/tiles/side_triggers.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "world/rooms/tiles/room_tile.h"

namespace Scripts {

void SideTrigger::Describe(engine::Fields& fields) { fields.Required("triggerType", triggerType); }

void SideTrigger::OnTriggerEnter(engine::Collider& other) {
  auto* tile = Owner().GetInParents<RoomTile>();
  if (tile && other.HasTag(neighbourTag)) tile->AddState(triggerType);
}

void SideTrigger::Retire() {
  const engine::Vec3 halfSize = Owner().Require<engine::Collider>().ScaledShape(Owner().Scale()).halfSize;
  for (engine::Collider* other : engine::Physics::OverlapBox(Owner().Position(), halfSize, engine::LayerMask::All())) {
    // A neighbour already reported may come again; adding a side twice changes nothing.
    OnTriggerEnter(*other);
  }
  Owner().SetActive(false);
}

}  // namespace Scripts
