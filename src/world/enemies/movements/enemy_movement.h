#pragma once

#include <utility>
#include <vector>

#include "world/enemies/enemy_part.h"

namespace Scripts {

/// The base of every way of moving; by itself it stands still. The controller's Run starts it, its Aim stops it, and
/// death ends it.
///
/// An enemy starts moving twice at the beginning of its life, and both starts run side by side. Later starts that meet
/// no stop, as on an enemy that never aims, add nothing to those two.
class EnemyMovement : public EnemyPart {
 public:
  void Describe(engine::Fields& fields) override;

  void Subscribe();
  /// Whatever is running runs on.
  void UnSubscribe();

 protected:
  static constexpr int kMostStarts = 2;

  void OnCreate() override;
  virtual void MoveOn() {}
  /// The movement's own moment in its clip.
  virtual void MoveAction() {}
  virtual void StopMovement();
  virtual void Die() { StopAllRoutines(); }

  /// Starts a routine that `StopMovement` ends, unless enough of that name are running.
  void StartLoop(std::string_view name, engine::Routine routine);
  /// Between a start and the next stop.
  bool IsMoving() const { return !loops.empty(); }
  void SetAnimation() const { controller->SetAnimationState(animationIndex); }
  void PlayMovementSound(float volume) const;
  /// Sets the body going that way at the enemy's speed.
  void Steer(const engine::Vec3& direction) const;
  /// Faces a point and steers straight at it.
  void HeadFor(const engine::Vec3& point) const;

 private:
  engine::Routine ResetKnockBack();

  CurrentAnimationState animationIndex = CurrentAnimationState::DefaultMovement;
  bool applyKnockBack = false;
  engine::Ref<engine::Sound> movementSound;

  std::vector<std::pair<std::string_view, engine::RoutineHandle>> loops;
};

}  // namespace Scripts
