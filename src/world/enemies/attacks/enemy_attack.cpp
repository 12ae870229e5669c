/*
 * Ties an attack to its enemy's controller, whose hooks drive everything here. Aiming resets the
 * cycle count and shows the warning, each blow runs AttackAction and ShowBlow, and the end of a
 * cycle counts down until the enemy returns to moving. Derived attacks override the virtual steps
 * and call the base versions to keep the animation and the count going.
 */
#include "world/enemies/attacks/enemy_attack.h"

#include "core/audio/audio_manager.h"
#include "engine/assets/fields.h"
#include "world/enemies/enemy_manager.h"
#include "world/rooms/passing_effect.h"

namespace Scripts {

void EnemyAttack::Describe(engine::Fields& fields) {
  fields("attackCyclesCount", attackCyclesCount);
  fields("enemyAimState", enemyAimState);
  fields("enemyAttackState", enemyAttackState);
  fields("attackSound", attackSound);
  fields("warning", warning);
  fields("warningSound", warningSound);
  fields("blowEffect", blowEffect);
}

void EnemyAttack::OnCreate() {
  // Without an enemy nothing is subscribed, and derived classes must test controller themselves
  // after calling this.
  if (!FindEnemy(".")) return;
  Subscribe();
  // Added here and not in Subscribe, because UnSubscribe leaves the die hook alone and a second
  // Subscribe must not add these again.
  controller->die.Add(this, &EnemyAttack::Die);
  controller->die.Add(this, &EnemyAttack::EndWarning);
}

void EnemyAttack::Subscribe() {
  controller->aimState.Add(this, &EnemyAttack::OnAimState);
  controller->attackState.Add(this, &EnemyAttack::OnAttackState);
  controller->moveState.Add(this, &EnemyAttack::StopAttack);
  controller->doAttackAction.Add(this, &EnemyAttack::AttackAction);
  controller->doAttackAction.Add(this, &EnemyAttack::ShowBlow);
  controller->afterAttackAction.Add(this, &EnemyAttack::AfterAttackAction);
}

void EnemyAttack::UnSubscribe() {
  // Runs the derived class's own clean-up, which may do more than end routines, such as wiping a
  // drawn line.
  StopAttack();
  StopAllRoutines();
  for (engine::Hook<>* hook : {&controller->aimState, &controller->attackState, &controller->moveState,
                               &controller->doAttackAction, &controller->afterAttackAction}) {
    hook->RemoveAllOf(this);
  }
}

void EnemyAttack::OnAimState() {
  currentAttackCyclesCount = attackCyclesCount;
  controller->SetAnimationState(enemyAimState);
  Warn();
}

void EnemyAttack::AfterAttackAction() {
  // With three cycles the count goes 2, 1, 0 and the third ends the attack. A setting of 0 still
  // allows one cycle.
  if (--currentAttackCyclesCount <= 0) controller->ResetStateToMove();
}

void EnemyAttack::PlayAttackSound() const { AudioManager::PlaySfx(attackSound, 0.5f); }

void EnemyAttack::TurnTowards(const engine::Quat& rotation) const {
  // A share of the angle that is left, not a fixed step: speed 5 over 0.02 seconds at a multiplier
  // of 1 covers a tenth of it, so the turn slows as it nears its goal.
  const float share = controller->EnemyAimSpeed() * EnemyManager::TimeMultiplier() * LocalTime();
  ObjectTransform().SetRotation(engine::Slerp(ObjectTransform().Rotation(), rotation, share));
}

engine::Routine EnemyAttack::TrackTarget() {
  while (true) {
    TurnTowards(FacingTarget());
    co_await engine::NextFrame{};
  }
}

void EnemyAttack::Warn() {
  AudioManager::PlaySfx(warningSound, 0.3f);
  if (warning) warning->SetActive(true);
}

void EnemyAttack::ShowBlow() {
  EndWarning();
  PlayEffect(blowEffect, ObjectPosition(), ObjectTransform().Rotation());
}

void EnemyAttack::EndWarning() {
  if (warning) warning->SetActive(false);
}

}  // namespace Scripts
