/*
 * Turns the movement events of a clip into jumps. MoveOn hooks up OnMovementEvent, each event
 * starts UpdatePath, and that requests a path and a frame later starts MoveLoop. MoveLoop waits
 * for `canMove`, lets the derived class choose a landing, turns the enemy and leaps. StopMovement
 * unhooks a handler and ends the loops, but not a leap under way.
 */
#include "world/enemies/movements/jump_movements.h"

#include "engine/assets/fields.h"
#include "world/enemies/enemy_animation_call_back.h"
#include "world/enemies/enemy_manager.h"

namespace Scripts {

using engine::Vec3;

void JumpMovement::Describe(engine::Fields& fields) {
  GroundMovement::Describe(fields);
  fields("jumpHeight", jumpHeight);
}

void JumpMovement::MoveOn() {
  canMove = false;
  SetAnimation();
  // The count keeps step with the handlers added, so starts without a stop between them never add
  // more than two.
  if (handlerCount == kMostStarts) return;
  ++handlerCount;
  controller->AnimationCallBack().movementCallBack.Add(this, &JumpMovement::OnMovementEvent);
}

void JumpMovement::StopMovement() {
  if (handlerCount > 0) --handlerCount;
  controller->AnimationCallBack().movementCallBack.Remove(this, &JumpMovement::OnMovementEvent);
  GroundMovement::StopMovement();
}

engine::Routine JumpMovement::UpdatePath() {
  co_await engine::NextFrame{};
  RequestPath();
  co_await engine::NextFrame{};
  StartLoop("MoveLoop", MoveLoop());
}

engine::Routine JumpMovement::MoveLoop() {
  while (!canMove) co_await engine::NextFrame{};
  const std::optional<Vec3> landing = ChooseLanding();
  // Without a landing the enemy tries again a frame later by raising the movement event itself,
  // which requests a fresh path.
  if (!landing) {
    co_await engine::NextFrame{};
    OnMovementEvent();
    co_return;
  }
  // The leap waits for the turn to finish. The landing is copied into the callback, because this
  // routine and its locals may be gone by then.
  engine::Tween::Rotate(ObjectTransform(), Facing(WayTo(*landing)), controller->RotateSpeed() * LocalTime())
      .OnComplete({this, [this, place = *landing] { Leap(place); }});
}

void JumpMovement::Leap(const Vec3& landing) {
  // A jump keeps the height that it starts at, so one begun in the air would never come down.
  if (leap.IsRunning() || controller->EnemyState() == CurrentEnemyState::Death) return;
  // For a follower at speed 3, a distance of 6 takes 2 seconds; a time multiplier of 0.5 stretches
  // that to 4.
  const float seconds = JumpTime(glm::distance(landing, ObjectPosition())) / EnemyManager::TimeMultiplier();
  const Vec3 end{landing.x, Owner().Position().y, landing.z};
  leap = engine::Tween::Jump(Owner(), end, jumpHeight, 1, seconds).SetEase(JumpEase());
}

std::optional<Vec3> FollowJumpMovement::ChooseLanding() {
  // Velocity left from before would carry the body along while it turns.
  enemyRigidbody->SetVelocity({});
  return currentPath.size() > 2 ? currentPath[2] : TargetPosition();
}

void RdJumpMovement::Describe(engine::Fields& fields) {
  JumpMovement::Describe(fields);
  fields("pathCounts", pathCounts);
}

std::optional<Vec3> RdJumpMovement::ChooseLanding() {
  PlayMovementSound(0.3f);
  if (std::ssize(currentPath) < pathCounts) return std::nullopt;
  return currentPath.back();
}

}  // namespace Scripts
