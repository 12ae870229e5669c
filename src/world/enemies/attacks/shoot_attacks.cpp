/*
 * Three ways of shooting on top of `RangeAttack`. The two aimed kinds start a turning routine with
 * the aim and store the hero's position for the bullets as they turn; one reads its goal again and
 * again, the other once. The third leaves the aim alone and turns a blow into a routine that fires
 * shot after shot until its count is used up or the attack is stopped.
 */
#include "world/enemies/attacks/shoot_attacks.h"

#include "core/math/angle_utilities.h"
#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "world/enemies/enemy_manager.h"

namespace Scripts {
namespace {

/// In degrees.
constexpr float kAimTolerance = 0.1f;

}  // namespace

void ShootWithAiming::OnAimState() {
  RangeAttack::OnAimState();
  StartRoutine(kFaceTarget, FaceTarget());
}

void ShootWithAiming::OnAttackState() {
  // At a count of 2 or more the turning goes on through the attack state; at 1 or less the aim is
  // fixed here.
  if (currentAttackCyclesCount <= 1) StopRoutine(kFaceTarget);
  RangeAttack::OnAttackState();
}

engine::Routine ShootWithAiming::FaceTarget() {
  while (true) {
    // The goal is one frame old when it is used, and a turn is made every second frame.
    const engine::Quat goal = FacingTarget();
    co_await engine::NextFrame{};
    TurnTowards(goal);
    lastTargetPosition = TargetPosition();
    co_await engine::NextFrame{};
  }
}

void ShootWithoutAiming::OnAimState() {
  RangeAttack::OnAimState();
  StartRoutine(kFaceTarget, FaceTarget());
}

void ShootWithoutAiming::OnAttackState() {
  StopRoutine(kFaceTarget);
  RangeAttack::OnAttackState();
}

engine::Routine ShootWithoutAiming::FaceTarget() {
  // Only the turn's goal is fixed here; the stored target position still follows the hero until
  // the loop ends.
  const float yaw = AngleUtilities::GetAngleToTarget(ObjectPosition(), TargetPosition()).y;
  while (glm::abs(ObjectTransform().EulerAngles().y - yaw) > kAimTolerance) {
    TurnTowards(engine::FromYaw(yaw));
    lastTargetPosition = TargetPosition();
    co_await engine::NextFrame{};
  }
}

void ShootLoop::Describe(engine::Fields& fields) {
  RangeAttack::Describe(fields);
  fields.Required("specialBulletSettings", specialBulletSettings);
  fields("shootsCountRange", shootsCountRange);
  fields("shootDelayRange", shootDelayRange);
}

engine::Routine ShootLoop::AttackLoop() {
  // A range of 3 to 6 gives 3, 4 or 5 shots.
  for (int shots = engine::Random::Range(int(shootsCountRange.x), int(shootsCountRange.y)); shots > 0; --shots) {
    PlayAttackSound();
    // The record's speed has the multiplier in it already: slowed time slows a burst twice.
    Fire(specialBulletSettings, specialBulletSettings.BulletSpeed() * EnemyManager::TimeMultiplier());
    const float pause = engine::Random::Range(shootDelayRange.x, shootDelayRange.y);
    co_await engine::Seconds{pause};
  }
}

}  // namespace Scripts
