// An enemy's start of life and its round of states. Its hits and its death are in enemy_controller_damage.cpp.
#include "world/enemies/enemy_controller.h"

#include "core/events/pub_sub_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/audio/sound.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/time/time.h"
#include "hero/health/damage_source_type.h"
#include "world/enemies/attacks/enemy_attack.h"
#include "world/enemies/attacks/enemy_contact_damage_area.h"
#include "world/enemies/bosses/boss_behaviour_change.h"
#include "world/enemies/enemy_animation_call_back.h"
#include "world/enemies/enemy_events.h"
#include "world/enemies/enemy_health_bar.h"
#include "world/enemies/enemy_manager.h"
#include "world/locations/game_difficulty_manager.h"
#include "world/locations/location_manager.h"
#include "world/locations/monster_spawn_manager.h"

namespace Scripts {
namespace {

using enum CurrentEnemyState;
using engine::NextFrame;

/// So that a pack of one kind does not move in step.
float Varied(float value) { return engine::Random::Range(0.85f * value, 1.15f * value); }

}  // namespace

void EnemyController::Describe(engine::Fields& fields) {
  fields("snapToPlace", snapToPlace);
  fields("isMimic", isMimic);
  fields("enemy_id", enemyId);
  authored.Describe(fields);
  fields("enemyStartHealth", enemyStartHealth);
  fields("height", height);
  fields("diesFromType", diesFromType);
  fields("enemyDeathEffectSound", enemyDeathEffectSound);
  fields("deathEffect", deathEffect);
  fields("enemyType", enemyType);
  fields("enemyMovementType", enemyMovementType);
  fields("enemyAttackTypeType", enemyAttackTypeType);
  fields.Required("animationCallBack", animationCallBack);
  fields.Required("animatorController", animatorController);
  fields.Required("enemyModel", enemyModel);
  fields("animationIntName", animationIntName);
  fields("enemyBulletsSettings", enemyBulletsSettings);
  fields("aimRotationSpeed", aimRotationSpeed);
  fields("aimTime", aimTime);
  fields("knockBackForce", knockBackForce);
  fields("movementRotationSpeed", movementRotationSpeed);
  fields("ricochet", ricochet);
}

void EnemyController::OnCreate() {
  PubSubManager::Publish(GetPlayerTransform{Owner()});
  enemyRigidbody = Owner().Require<engine::Body>();
  if (snapToPlace) enemyRigidbody->SetLocks({true, true, true});
  // `RunStates` uses this to choose whether a finished move leads to `Aim` or straight to `Idle`.
  isAnyAttackState = Owner().Get<EnemyAttack>() != nullptr;
  initialScale = enemyModel->LocalScale();
  ListenToClips();
  AddTransitions();
}

void EnemyController::OnDestroy() {
  // The bar sits on an object of its own, which is taken down together with the enemy. An enemy
  // that was given no bar has nothing to do here.
  if (healthBar) healthBar->Owner().Destroy();
}

// Four of the clip events are passed on to the controller's own callbacks. The other two are acted
// on here: the end of a move leads to `Aim`, and the end of the death clip destroys the enemy.
void EnemyController::ListenToClips() {
  EnemyAnimationCallBack& clips = *animationCallBack;
  clips.attackCallBack.Add(this, [this] { doAttackAction(); });
  clips.afterAttackCallBack.Add(this, [this] { afterAttackAction(); });
  clips.movementActionCallBack.Add(this, [this] { doMoveAction(); });
  clips.afterMoveStateCallBack.Add(this, [this] {
    SetEnemyState(Aim);
    // `SetEnemyState` does nothing when the state is `Aim` already, so this call makes sure that
    // `aimState` is raised in that case too.
    SetAim();
  });
  clips.afterDeathStateCallBack.Add(this, [this] { Owner().Destroy(); });
  clips.prepareToMoveCallBack.Add(this, [this] { prepareToMove(); });
}

void EnemyController::AddTransitions() {
  const auto add = [this](std::initializer_list<CurrentEnemyState> sources, CurrentEnemyState end,
                          void (EnemyController::*enter)()) {
    for (const CurrentEnemyState source : sources) {
      finiteStateMachine.AddTransition(source, end, [this, enter] { (this->*enter)(); });
    }
  };
  // The first entry into `Idle` raises `moveState` and not `idleState`, so a boss keeps its first
  // behaviour until it really comes to rest.
  add({Default}, Idle, &EnemyController::SetMove);
  // `RunStates` has no branch for `Attack`, so an enemy stays in it until someone else asks for
  // `Idle`.
  add({Aim, Run, Attack}, Idle, &EnemyController::SetIdle);
  add({Idle}, Run, &EnemyController::SetMove);
  add({Aim}, Attack, &EnemyController::SetAttack);
  add({Run}, Aim, &EnemyController::SetAim);
  // No transition leads out of `Death`.
  add({Aim, Run, Attack, Idle, Default}, Death, &EnemyController::SetDeath);
}

void EnemyController::InitData() {
  // The exchange returns the old flag, so a second call ends here and life starts only once.
  if (std::exchange(isInitialized, true)) return;
  // Otherwise the first transitions would start the movements of all its behaviours at once.
  if (auto* boss = Owner().Get<BossBehaviourChange>()) boss->TakeFirstBehaviour();

  // The loop's first step sees no idle time yet, so life begins in Run, with the movement started twice.
  finiteStateMachine.Initialise(Default);
  SetEnemyState(Idle);
  stateLoop = StartRoutine(RunStates());

  ReadStats();
  canBeTarget = canApplyKnockBack = true;
  EnemyManager::InitializeEnemy(this);
  // Has to follow `ReadStats`, which overwrites `stats` as a whole and would wipe out the factors
  // of the room.
  ScaleStatsToRoom();
  // A start health of 200 and a growth factor of 1.5 ask for a bar of 300. `enemyStartHealth`
  // itself stays as it was.
  const float health = stats.healthGrowth.FactorIn(LocationManager::CurrentRoomIndex()) * enemyStartHealth;
  PubSubManager::Publish(SetEnemyHealthBar{Owner(), health});
}

void EnemyController::ReadStats() {
  // `stats` is rebuilt from `authored`, so the changes made to it here and in `ScaleStatsToRoom`
  // do not touch the authored values.
  stats = authored.TunedBy(enemyId);
  currentIdleTime = stats.idleTime;
  // Both take the same draw, so each later round of aiming lasts as long as the first. An
  // `aimTime` of 2 gives something from 1.7 to 2.3.
  currentAimTime = enemyAimTime = Varied(aimTime);
  stats.speed = Varied(stats.speed);
  // A move time of zero stays zero however it is varied, and `RunStates` relies on that to tell
  // enemies that move without a clock.
  currentMoveTime = stats.moveTime = Varied(stats.moveTime);
}

void EnemyController::ScaleStatsToRoom() {
  const int room = LocationManager::CurrentRoomIndex();
  // All the factors multiply: a damage of 10 with a growth of 1.2, an internal multiplier of 1.5
  // and the rest at 1 becomes 18.
  stats.damage *= stats.damageGrowth.FactorIn(room) * stats.internalMultiplier *
                  EnemyManager::CurrentDamageMultiplier() *
                  GameDifficultyManager::Instance().DifficultyMultipulier_ATK * MonsterSpawnManager::StatMultipulier();
  // Touching the enemy scales by its own growth alone, without the multipliers above. The area is
  // told afterwards, so that it gets the scaled figure.
  stats.contactDamage *= stats.contactGrowth.FactorIn(room);
  if (auto* area = Owner().GetInChildren<EnemyContactDamageArea>()) area->InitContactDamageArea(stats.contactDamage);
}

void EnemyController::SetEnemyState(CurrentEnemyState state) {
  // Asking for the current state again must not run its entry method a second time.
  if (state == currentEnemyState) return;
  currentEnemyState = state;
  // Cleared before the transition, since a listener of the new state may set a velocity that has
  // to last.
  enemyRigidbody->SetVelocity({});
  finiteStateMachine.Advance(state);
}

void EnemyController::SetIdle() {
  idleState();
  // Cleared again after the hook, in case a listener, such as a behaviour that a boss has just
  // taken, set the body moving.
  enemyRigidbody->SetVelocity({});
  SetAnimationState(CurrentAnimationState::Default);
}

void EnemyController::SetMove() { moveState(); }

void EnemyController::SetAim() {
  aimState();
  enemyRigidbody->SetVelocity({});
}

void EnemyController::SetAttack() { attackState(); }

// Only the clip is started here. The object lives on until the clip's last event destroys it.
void EnemyController::SetDeath() { SetAnimationState(CurrentAnimationState::Death); }

// The state is read afresh at every step, because clips and attacks change it too.
engine::Routine EnemyController::RunStates() {
  // Tells whether the timer was running before this step was taken off. A timer of 0.5 with steps
  // of 0.25 answers true twice and false on the third call.
  const auto countDown = [this](float& timer) {
    const bool isRunning = timer > 0;
    if (isRunning) timer -= EnemyTime();
    return isRunning;
  };
  while (currentEnemyState != Death) {
    // The timers run down inside these conditions, so each one moves only in its own state. While
    // it still runs, no branch is taken and the loop waits at the bottom.
    if (currentEnemyState == Idle && !countDown(currentIdleTime)) {
      if (stats.idleTime > 0) co_await NextFrame{};
      // The timer is filled again before the state is left, ready for the next rest.
      currentIdleTime = stats.idleTime;
      SetEnemyState(Run);
    } else if (currentEnemyState == Run && stats.moveTime <= 0) {
      // Without a move time the enemy stays in `Run` until its target is within range, and aims
      // one frame later.
      co_await NextFrame{};
      if (IsTargetInRange()) {
        co_await NextFrame{};
        SetEnemyState(Aim);
      }
    } else if (currentEnemyState == Run && !countDown(currentMoveTime)) {
      co_await NextFrame{};
      currentMoveTime = stats.moveTime;
      // An enemy that cannot attack goes back and forth between `Run` and `Idle` in this loop.
      SetEnemyState(isAnyAttackState ? Aim : Idle);
      // Passes over the wait at the bottom, as this branch has waited a frame already, so the new
      // state is handled at once.
      continue;
    } else if (currentEnemyState == Aim && !countDown(currentAimTime)) {
      if (enemyAimTime > 0) co_await NextFrame{};
      currentAimTime = enemyAimTime;
      SetEnemyState(Attack);
    }
    co_await NextFrame{};
  }
}

bool EnemyController::IsTargetInRange() const {
  // Having no target counts as being out of range, as does standing at exactly `attackRange`.
  return target && glm::distance(ObjectPosition(), target->Position()) < stats.attackRange;
}

void EnemyController::SetAnimationState(CurrentAnimationState animationState) {
  // The enumerator's number is what the animator sees, so the order of the enum must keep matching
  // the animator's conditions.
  animatorController->SetInteger(animationIntName, int(animationState));
}

EnemyAnimationCallBack& EnemyController::AnimationCallBack() const { return *animationCallBack; }

// A multiplier of 0.5 makes a timer of 2 seconds last 4.
float EnemyController::EnemyTime() const { return enemyTimeMultiplier * engine::Time::Delta(); }

void EnemyController::InitHealthBar(EnemyHealthBar& enemyHealthBar) { healthBar = enemyHealthBar; }

// Reads 0 until `InitHealthBar` has handed over a bar.
float EnemyController::HealthStartValue() const { return healthBar ? healthBar->StartHealthValue() : 0; }

int EnemyController::PowerLevel() const {
  // A reduction of 5, a damage of 20 and a start health of 100 give 5 + 40 + 50 = 95. Before the
  // bar is there, the health adds nothing.
  return engine::RoundToInt(stats.damageReduction + (stats.damage * 2 + HealthStartValue() * 0.5f));
}

}  // namespace Scripts
