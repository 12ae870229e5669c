#pragma once

#include <string>

#include "core/state_machine/finite_state_machine.h"
#include "engine/scene/component.h"
#include "engine/scene/hook.h"
#include "world/enemies/enemy_states.h"
#include "world/enemies/enemy_stats.h"
#include "world/enemies/enemy_type.h"
#include "world/enemies/text_type.h"
#include "world/rooms/projectiles/bullet_settings.h"

namespace engine {
class Animator;
class Body;
class Sound;
}  // namespace engine

namespace Scripts {

class EnemyAnimationCallBack;
class EnemyHealthBar;
enum class DamageSourceType;

/// The heart of an enemy: its numbers, its round of Idle, Run, Aim and Attack, the hits that it takes and its death.
///
/// It neither moves nor attacks. The movements and attacks beside it listen to its hooks, which its changes of state
/// and the events of its model's clips call; they never call each other.
class EnemyController : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Starts its life, once; its first frame does that.
  void InitData();
  /// The one entry for damage. The length of `knockBackDirection` is the strength of the push.
  void GetDamage(float damage, const engine::Vec3& knockBackDirection, DamageSourceType damageSourceType,
                 TextType damageType);
  /// For its health bar to call.
  void Kill();
  void DropWeapon() const;
  void DropScroll() const;
  void BossDropBadges() const;
  /// A boss has no item of its own: `DropWeapon` is its only chance of one.
  void BossDropWeapon() const {}

  CurrentEnemyState EnemyState() const { return currentEnemyState; }
  /// The state changes even where the machine has no such transition; no hook is called then.
  void SetEnemyState(CurrentEnemyState state);
  /// Ends an attack: the enemy rests, and then moves again.
  void ResetStateToMove() { SetEnemyState(CurrentEnemyState::Idle); }
  void SetAnimationState(CurrentAnimationState animationState);

  /// Sets whom it hunts.
  void GetTarget(engine::Ref<engine::Object> playerTarget) { target = std::move(playerTarget); }
  const engine::Ref<engine::Object>& Target() const { return target; }
  /// Its own position while there is no hero.
  engine::Vec3 TargetPosition() const { return target ? target->Position() : ObjectPosition(); }
  bool CanBeTarget() const { return canBeTarget; }
  void EnableTargeting() { canBeTarget = true; }
  void DisableTargeting() { canBeTarget = false; }

  void InitHealthBar(EnemyHealthBar& enemyHealthBar);
  const engine::Ref<EnemyHealthBar>& HealthBar() const { return healthBar; }
  /// How tall it is. Its bar's offset is scaled by this.
  float Height() const { return height; }
  float HealthStartValue() const;
  int PowerLevel() const;

  engine::Vec3 ObjectPosition() const { return Owner().Position(); }
  engine::Object& EnemyTransform() const { return Owner(); }
  engine::Object& EnemyModel() const { return *enemyModel; }
  EnemyAnimationCallBack& AnimationCallBack() const;
  const Scripts::BulletSettings& BulletSettings() const { return enemyBulletsSettings; }
  /// Its row in the table "NewMonsterStats".
  const std::string& EnemyId() const { return enemyId; }
  const std::string& EnemyName() const { return authored.name; }
  Scripts::EnemyType EnemyType() const { return enemyType; }
  Scripts::EnemyMovementType EnemyMovementType() const { return enemyMovementType; }
  Scripts::EnemyAttackType EnemyAttackType() const { return enemyAttackTypeType; }

  // The numbers that it lives with: all 0 before `InitData`.
  float EnemyDamage() const { return stats.damage; }
  float EnemyContactDamage() const { return stats.contactDamage; }
  float AttackRange() const { return stats.attackRange; }
  float EnemySpeed() const { return stats.speed; }
  float EnemyMoveTime() const { return stats.moveTime; }
  float EnemyAimTime() const { return enemyAimTime; }
  float EnemyDamageReduction() const { return stats.damageReduction; }
  float InternalMultiplier() const { return stats.internalMultiplier; }

  float EnemyKnockBackForce() const { return knockBackForce; }
  float EnemyAimSpeed() const { return aimRotationSpeed; }
  float RotateSpeed() const { return movementRotationSpeed; }
  bool IsRicochet() const { return ricochet; }
  /// The length of this frame on the enemy's own clock.
  float EnemyTime() const;

  /// The speed of its own clock.
  float enemyTimeMultiplier = 1;

  engine::Hook<> idleState;
  engine::Hook<> moveState;
  engine::Hook<> doMoveAction;
  engine::Hook<> aimState;
  engine::Hook<> attackState;
  engine::Hook<> doAttackAction;
  engine::Hook<> afterAttackAction;
  engine::Hook<> die;
  engine::Hook<> knockBack;
  engine::Hook<> prepareToMove;

 private:
  void OnCreate() override;
  void OnStart() override { InitData(); }
  void OnDestroy() override;

  void ListenToClips();
  void AddTransitions();
  void SetIdle();
  void SetMove();
  void SetAim();
  void SetAttack();
  void SetDeath();
  engine::Routine RunStates();
  bool IsTargetInRange() const;

  void ReadStats();
  void ScaleStatsToRoom();
  float RingBonus() const;
  void Squash();
  engine::Routine KnockBack(engine::Vec3 impulse);
  void DropHearts(bool isBoss) const;
  engine::Routine LeaveRegistry();

  bool snapToPlace = false;
  bool isMimic = false;
  std::string enemyId;
  EnemyStats authored;
  float enemyStartHealth = 1;
  float height = 1;
  DamageSourceType diesFromType{};
  engine::Ref<engine::Sound> enemyDeathEffectSound;
  engine::Ref<engine::Template> deathEffect;
  Scripts::EnemyType enemyType{};
  Scripts::EnemyMovementType enemyMovementType{};
  Scripts::EnemyAttackType enemyAttackTypeType{};
  engine::Ref<EnemyAnimationCallBack> animationCallBack;
  engine::Ref<engine::Animator> animatorController;
  engine::Ref<engine::Object> enemyModel;
  std::string animationIntName = "CurrentState";
  Scripts::BulletSettings enemyBulletsSettings;
  float aimRotationSpeed = 0;
  float aimTime = 0;
  float knockBackForce = 0;
  float movementRotationSpeed = 0;
  bool ricochet = false;

  EnemyStats stats;
  float enemyAimTime = 0;
  engine::Ref<engine::Object> target;
  engine::Ref<EnemyHealthBar> healthBar;
  engine::Ref<engine::Body> enemyRigidbody;
  EnemyFiniteStateMachine<CurrentEnemyState> finiteStateMachine;
  engine::RoutineHandle stateLoop;
  CurrentEnemyState currentEnemyState = CurrentEnemyState::Default;
  float currentIdleTime = 0;
  float currentMoveTime = 0;
  float currentAimTime = 0;
  engine::Vec3 initialScale{1};
  bool isAnyAttackState = false;
  bool isInitialized = false;
  bool canBeTarget = true;
  bool canApplyKnockBack = false;
};

}  // namespace Scripts
