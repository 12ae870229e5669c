#pragma once

#include "world/enemies/enemy_part.h"

namespace Scripts {

/// The base of every attack. The controller's Aim begins its aiming and Attack its clip; the clip's events deal each
/// blow and count the cycles, and the last cycle sends the enemy to rest.
class EnemyAttack : public EnemyPart {
 public:
  void Describe(engine::Fields& fields) override;

  void Subscribe();
  /// Stops it. It still hears of its enemy's death.
  void UnSubscribe();

 protected:
  /// The name of the routine by which an attack aims.
  static constexpr std::string_view kFaceTarget = "FaceTarget";

  void OnCreate() override;
  virtual void OnAimState();
  virtual void OnAttackState() { controller->SetAnimationState(enemyAttackState); }
  /// The blow.
  virtual void AttackAction() {}
  /// The end of a cycle.
  virtual void AfterAttackAction();
  /// The enemy moves again.
  virtual void StopAttack() { StopRoutine(kFaceTarget); }
  virtual void Die() { StopAllRoutines(); }

  float DamageValue() const { return controller->EnemyDamage(); }
  void PlayAttackSound() const;
  engine::Quat FacingTarget() const { return Facing(WayTo(TargetPosition())); }
  /// One frame's turn of the model, at the speed of its aim.
  void TurnTowards(const engine::Quat& rotation) const;
  /// Keeps turning to the hero.
  engine::Routine TrackTarget();

  int currentAttackCyclesCount = 0;

 private:
  void Warn();
  void ShowBlow();
  void EndWarning();

  int attackCyclesCount = 1;
  CurrentAnimationState enemyAimState = CurrentAnimationState::DefaultAim;
  CurrentAnimationState enemyAttackState = CurrentAnimationState::DefaultAttack;
  engine::Ref<engine::Sound> attackSound;

  // What the player sees coming: the warning is shown from the aim to the first blow, the effect at every blow.
  engine::Ref<engine::Object> warning;
  engine::Ref<engine::Sound> warningSound;
  engine::Ref<engine::Template> blowEffect;
};

}  // namespace Scripts
