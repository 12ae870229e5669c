/*
 * Ties a way of moving to its enemy's controller and gives the derived movements their shared
 * tools. Once OnCreate has subscribed, the controller's events drive everything: moveState leads
 * to MoveOn, doMoveAction to MoveAction, aimState to StopMovement and die to Die. Derived classes
 * start their routines through StartLoop, which keeps the handles in `loops`, so that one
 * StopMovement can end them together.
 */
#include "world/enemies/movements/enemy_movement.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "engine/assets/fields.h"
#include "world/enemies/enemy_manager.h"

namespace Scripts {

void EnemyMovement::Describe(engine::Fields& fields) {
  fields("animationIndex", animationIndex);
  fields("applyKnockBack", applyKnockBack);
  fields("movementSound", movementSound);
}

void EnemyMovement::OnCreate() {
  if (!FindEnemy(" on")) return;
  if (applyKnockBack) controller->knockBack.Add(this, [this] { StartRoutine(ResetKnockBack()); });
  Subscribe();
}

void EnemyMovement::Subscribe() {
  controller->moveState.Add(this, &EnemyMovement::MoveOn);
  controller->doMoveAction.Add(this, &EnemyMovement::MoveAction);
  controller->aimState.Add(this, &EnemyMovement::StopMovement);
  controller->die.Add(this, &EnemyMovement::Die);
}

void EnemyMovement::UnSubscribe() {
  controller->moveState.Remove(this, &EnemyMovement::MoveOn);
  controller->doMoveAction.Remove(this, &EnemyMovement::MoveAction);
  controller->aimState.Remove(this, &EnemyMovement::StopMovement);
  controller->die.Remove(this, &EnemyMovement::Die);
}

// Finished loops are dropped first, so that only running ones count towards the limit. With two
// "MoveLoop" running a third is turned away, while "UpdatePath" is counted on its own.
void EnemyMovement::StartLoop(std::string_view name, engine::Routine routine) {
  std::erase_if(loops, [](const auto& loop) { return !loop.second.IsRunning(); });
  if (std::ranges::count_if(loops, [&](const auto& loop) { return loop.first == name; }) >= kMostStarts) return;
  const engine::RoutineHandle started = StartRoutine(name, std::move(routine));
  loops.emplace_back(name, started);
}

void EnemyMovement::StopMovement() {
  // The list is emptied before the first Stop, so IsMoving is already false while the loops end.
  for (const auto& loop : std::exchange(loops, {})) loop.second.Stop();
}

// Lets a push act for 0.05 seconds, then halts the body. It is no entry in `loops`, so
// StopMovement does not cut it short.
engine::Routine EnemyMovement::ResetKnockBack() {
  co_await engine::Seconds{0.05f};
  enemyRigidbody->SetVelocity({});
}

void EnemyMovement::PlayMovementSound(float volume) const { AudioManager::PlaySfx(movementSound, volume); }

void EnemyMovement::Steer(const engine::Vec3& direction) const {
  // Height is dropped before normalising, so that a slope costs no speed: (3, 4, 0) becomes (1, 0,
  // 0), not (0.6, 0, 0).
  const engine::Vec3 level = engine::Normalized(engine::Vec3{direction.x, 0, direction.z});
  enemyRigidbody->SetVelocity(level * (controller->EnemySpeed() * EnemyManager::TimeMultiplier()));
}

void EnemyMovement::HeadFor(const engine::Vec3& point) const {
  const engine::Vec3 way = WayTo(point);
  ObjectTransform().SetRotation(Facing(way));
  Steer(way);
}

}  // namespace Scripts
