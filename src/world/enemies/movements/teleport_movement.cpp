/*
 * Moves an enemy by hiding it on one cue and setting it down at the end of a random path on
 * another. MoveOn requests the path early and hooks DisableColliders to prepareToMove; MoveAction
 * later starts MoveLoop, which waits for the path, moves the enemy and shows it again. `isPresent`
 * lets StopMovement bring back one that is stopped while hidden.
 */
#include "world/enemies/movements/teleport_movement.h"

#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "world/enemies/enemy_events.h"
#include "world/rooms/passing_effect.h"

namespace Scripts {

void TeleportMovement::Describe(engine::Fields& fields) {
  GroundMovement::Describe(fields);
  fields("colliders", colliders);
  fields("effect", effect);
}

void TeleportMovement::MoveOn() {
  canMove = false;
  SetAnimation();
  const engine::Listener<> vanish(this, &TeleportMovement::DisableColliders);
  // MoveOn may run twice with no vanishing between, and a second handler would hide the enemy
  // twice.
  if (!controller->prepareToMove.Contains(vanish)) controller->prepareToMove.Add(vanish);
  StartLoop("UpdatePath", UpdatePath());
}

engine::Routine TeleportMovement::UpdatePath() {
  co_await engine::NextFrame{};
  GetVariedRandomPath();
}

void TeleportMovement::DisableColliders() {
  SetPresent(false);
  controller->prepareToMove.Remove(this, &TeleportMovement::DisableColliders);
}

void TeleportMovement::MoveAction() {
  PlayMovementSound(0.5f);
  StartLoop("MoveLoop", MoveLoop());
}

engine::Routine TeleportMovement::MoveLoop() {
  while (!canMove) co_await engine::NextFrame{};
  // The move comes before SetPresent, which plays the effect at wherever the enemy stands.
  Owner().SetPosition(currentPath.back());
  co_await engine::NextFrame{};
  SetPresent(true);
}

void TeleportMovement::StopMovement() {
  GroundMovement::StopMovement();
  if (!isPresent) SetPresent(true);
}

void TeleportMovement::SetPresent(bool present) {
  isPresent = present;
  for (const auto& collider : colliders) collider->SetEnabled(present);
  present ? controller->EnableTargeting() : controller->DisableTargeting();
  PlayEffect(effect, Owner().Position());
  // This event goes out at each vanishing and appearing too, so a listener cannot take it for a
  // death.
  PubSubManager::Publish<EnemyDiesEvent>();
}

}  // namespace Scripts
