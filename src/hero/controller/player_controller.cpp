/*
 * Runs the hero as a switch between two routines: MoveLoop steers by the joystick, and AttackLoop
 * holds him still and turns him to his target. MoveState and AttackState make the switch when
 * input starts or ends, each stopping the other's loop. The loops fire nothing themselves: they
 * set the animator's state, and the attack clip's event calls RangeAttack. Death also passes
 * through the animator, from Die to the death clip's event to OnDeath, and OnPlayerRevive undoes
 * what Die locked and disabled.
 */
#include "hero/controller/player_controller.h"

#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "core/math/angle_utilities.h"
#include "core/ui/ui_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "hero/abilities/ability_events.h"
#include "hero/abilities/ability_settings.h"
#include "hero/abilities/auras/auras_holder.h"
#include "hero/abilities/effects/immortal_shield_object.h"
#include "hero/controller/player_animator_events.h"
#include "hero/health/player_health_behaviour.h"
#include "hero/joystick/dynamic_joystick.h"
#include "hero/joystick/joystick_events.h"
#include "hero/run/player_level_manager.h"
#include "hero/weapons/existing_bullets_root.h"
#include "hero/weapons/range_weapon_controller.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/talents/talents_manager.h"
#include "world/enemies/enemy_events.h"

namespace Scripts {
namespace {

constexpr std::string_view kCurrentState = "CurrentState";
constexpr std::string_view kWeaponTypeIndex = "WeaponTypeIndex";

/// The deflection of the joystick up to which the hero stands.
constexpr float kDeadZone = 0.01f;
constexpr float kKnockBackSeconds = 0.1f;

}  // namespace

void PlayerController::Describe(engine::Fields& fields) {
  fields.Required("playerAnimator", playerAnimator);
  fields.Required("playerModel", playerModel);
  fields("allColliders", allColliders);
  fields.Required("weaponRootsList", weaponRootsList);
  fields("moveSpeed", moveSpeed);
  fields.Required("aurasHolder", aurasHolder);
  fields("evadableLayers", evadableLayers);
}

// The talent scales the weapon's speed first, and the ability bonus is taken over that result. A
// weapon speed of 2 with a Dexterity value of 0.25 gives a base of 2.5, to which the bonus over
// 2.5 is added. Needs a weapon, so LoadEquipment must have run.
float PlayerController::TotalSpeed() const {
  const float weaponSpeed = selectedRangeWeapon->attackSpeed;
  const float baseSpeed = weaponSpeed + weaponSpeed * TalentsManager::ValueOf(TalentType::Dexterity);
  return shootSpeedMultiplier.Over(baseSpeed) + baseSpeed;
}

// The inventory sums the bonus in percent: 15 becomes 0.15.
float PlayerController::TotalDodge() const {
  return InventoryManager::GetAllBonusValueByType(EquipmentBonusType::Dodge) / 100;
}

void PlayerController::OnCreate() {
  playerRb = Owner().Require<engine::Body>();
  availableBulletRoots = playerModel->Require<ExistingBulletsRoot>();

  auto& clipEvents = playerAnimator->Owner().Require<PlayerAnimatorEvents>();
  clipEvents.rangeAttackCallBack.Add(this, &PlayerController::RangeAttack);
  clipEvents.deathCallBack.Add(this, &PlayerController::OnDeath);

  const auto onGameStateChange = [this](const GameStateChangeEvent& event) {
    if (event.GameState == GameState::Game) AttackState();
    // Each run-up to play goes back to the plain weapon speed and lifts a block left by
    // DisableShootAbility.
    if (event.GameState == GameState::PreGame) {
      SetShootSpeed();
      canShoot = true;
    }
  };
  PubSubManager::RegisterListener<GameStateChangeEvent>({this, onGameStateChange}, true);
  PubSubManager::RegisterListener<AddAbilityToPlayerEvent>(
      {this, [this](const auto& event) { OnAddAbility(*event.AbilitySettings); }}, true);
  PubSubManager::RegisterListener<AttackSpeedMultiplierEvent>(
      {this, [this](const auto& event) { OnAttackSpeedUp(event.AttackSpeedMultiplier); }}, true);
  PubSubManager::RegisterListener<ReviveEvent>({this, &PlayerController::OnPlayerRevive}, true);
  PubSubManager::RegisterListener<EnemyDiesEvent>({this, &PlayerController::OnEnemyDies}, true);
  PubSubManager::RegisterListener<OnInputStart>({this, &PlayerController::MoveState}, true);
  PubSubManager::RegisterListener<OnInputEnd>({this, &PlayerController::AttackState}, true);

  PlayerLevelManager::SetPlayerController(*this);
  // Sets the weapon and its controller, which the handlers registered above work with, so it has
  // to be done before the first of their events.
  LoadEquipment();
  availableBulletRoots->Reset();
}

// This may start ahead of the fight, since without a target the loop only shows Idle.
void PlayerController::OnEnable() { attackLoop = StartRoutine(AttackLoop()); }

void PlayerController::OnDestroy() {
  DropAbilities();
  // The marker came in through AimObject and is not destroyed here, so it is hidden lest it stay
  // behind without a hero.
  if (selectedEnemyMarker) selectedEnemyMarker->SetActive(false);
}

void PlayerController::LoadEquipment() {
  selectedRangeWeapon = InventoryManager::GetLastEquippedItemByItemType(EquipmentType::RangeWeapon).EquipmentSettings;
  playerAnimator->SetInteger(kWeaponTypeIndex, int(selectedRangeWeapon->weaponIndex));
  // Must follow the choice of weapon above, because TotalSpeed reads its attack speed.
  SetShootSpeed();

  if (engine::Object* model = WeaponRoot::ShowOnly(weaponRootsList, *selectedRangeWeapon)) {
    weaponController = model->Require<RangeWeaponController>();
    // A weapon whose speed changes as it fires passes each change on to the attack clip this way.
    weaponController->speedUpdated.Add(this, &PlayerController::UpdateShootSpeed);
  }
}

void PlayerController::SetAnimationState(PlayerState nextState) {
  // Changes the animator only. The field playerState is set apart from it, in MoveState and
  // AttackState, and that field is what RangeAttack tests.
  playerAnimator->SetInteger(kCurrentState, int(nextState));
}

void PlayerController::MoveState() {
  if (isDead) return;
  // Cuts off a burst that is under way, so its remaining shots are not fired on the run.
  StopRoutine(kShotCycle);
  attackLoop.Stop();
  // From here on RangeAttack ignores an attack event that still arrives from the clip.
  playerState = PlayerState::Run;
  weaponController->StopShooting();
  SetAnimationState(PlayerState::Run);
  stopUltimateEffect();
  if (!moveLoop.IsRunning()) moveLoop = StartRoutine(MoveLoop());
}

void PlayerController::AttackState() {
  if (isDead) return;
  // Tests the target held before the check below, which may pick another.
  if (selectedEnemy) applyUltimateOnShoot();
  CheckReachableEnemies();
  // The last velocity from MoveLoop would otherwise carry the hero on until AttackLoop's first
  // pass.
  Halt();
  playerState = PlayerState::Attack;
  weaponController->StartShooting();
  moveLoop.Stop();
  if (!attackLoop.IsRunning()) attackLoop = StartRoutine(AttackLoop());
}

engine::Routine PlayerController::MoveLoop() {
  while (true) {
    // Aiming goes on while running, so a target is ready when the joystick is let go.
    CheckReachableEnemies();
    const engine::Vec2 stick = DynamicJoystick::Direction();
    // This also keeps a zero vector out of the normalization below. Past the dead zone the speed
    // does not depend on the deflection: 0.3 and 1 both give moveSpeed.
    if (glm::length(stick) > kDeadZone) {
      // The joystick's y becomes the world's z, as the hero moves on the floor.
      const engine::Vec3 direction = engine::Normalized(engine::Vec3{stick.x, 0, stick.y});
      SetAnimationState(PlayerState::Run);
      playerModel->SetLocalEulerAngles(AngleUtilities::DirectionToAngle(direction));
      playerRb->SetVelocity(direction * moveSpeed);
    } else {
      SetAnimationState(PlayerState::Idle);
      Halt();
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine PlayerController::AttackLoop() {
  while (true) {
    co_await engine::NextFrame{};
    Halt();
    // An open panel also ends the attack clip's state, and with it the events that begin shots.
    if (selectedEnemy && !UIManager::IsAnyPanelEnabled()) {
      SetAnimationState(PlayerState::Attack);
      FaceTarget();
    } else {
      SetAnimationState(PlayerState::Idle);
      // Runs on every idle frame, so listeners must bear repeated calls.
      stopUltimateEffect();
    }
  }
}

void PlayerController::Halt() { playerRb->SetVelocity({}); }

void PlayerController::ApplyKnockBackEffect(const engine::Vec3& knockBackDirection) {
  // Clears the running speed first, so that it does not add to the push.
  Halt();
  playerRb->AddImpulse(knockBackDirection);
  StartRoutine(EndKnockBack());
}

engine::Routine PlayerController::EndKnockBack() {
  co_await engine::Seconds{kKnockBackSeconds};
  Halt();
}

void PlayerController::Die() {
  SetAnimationState(PlayerState::Death);
  stopUltimateEffect();
  onDie();
  // Ends both loops, which would otherwise write their own state over Death on the next frame.
  StopAllRoutines();
  Halt();
  playerRb->SetLocks({.x = true, .y = true, .z = true});
  // Set after onDie, whose listeners therefore still see IsDead() as false.
  isDead = true;
  SetCollidersEnabled(false);
}

// Called by the death clip's event, so the run does not fail until the animation gets there.
void PlayerController::OnDeath() {
  Halt();
  GameStateManager::SetCurrentState(GameState::PreLevelFailed);
}

void PlayerController::OnPlayerRevive() {
  // Still dead here, so that the change of state does not start the attack ahead of the steps below.
  GameStateManager::SetCurrentState(GameState::Game);
  Owner().SetActive(true);
  SetCollidersEnabled(true);
  // Must come before AttackState, which does nothing for a dead hero.
  isDead = false;
  Owner().Require<PlayerHealthBehaviour>().OnPlayerRevived();
  // Only x and z are freed: a living hero keeps his height.
  playerRb->SetLocks({.x = false, .y = true, .z = false});
  SetShootSpeed();
  if (immortalShield) immortalShield->ResetAbility();
  // Picks the target ahead of AttackState, which tests for one before it makes its own check.
  CheckReachableEnemies();
  AttackState();
}

void PlayerController::SetCollidersEnabled(bool enabled) {
  for (const auto& collider : allColliders) collider->SetEnabled(enabled);
}

}  // namespace Scripts
