/*
 * Runs the melee cycle: the trigger reports an enemy, MeleeAttack aims and starts the swing,
 * Strike deals the damage after a wind-up, and the cooldown makes the weapon ready again. isArmed
 * says whether the game's state permits attacks, canHit whether a swing may begin now. During the
 * ultimate isUlty silences the trigger, and BladeBalletLoop calls MeleeAttack on a fixed beat with
 * other colours, cooldown and damage.
 */
#include "hero/melee/melee_attack_behaviour.h"

#include "core/audio/audio_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "core/math/angle_utilities.h"
#include "core/math/custom_extensions.h"
#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/models/model.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "hero/camera/shake_camera_event.h"
#include "hero/controller/player_controller.h"
#include "hero/melee/melee_attack_controller.h"
#include "hero/melee/melee_weapon_indicator.h"
#include "hero/melee/weapon_swing.h"
#include "hero/run/player_level_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "world/enemies/enemy_controller.h"

namespace Scripts {
namespace {

constexpr float kWindUpSeconds = 0.15f;
constexpr float kBalletBeatSeconds = 0.15f;
constexpr float kRingFadeSeconds = 0.1f;
constexpr float kCriticalFactor = 1.15f;
constexpr float kVolume = 0.5f;

}  // namespace

void MeleeAttackBehaviour::Describe(engine::Fields& fields) {
  fields.Required("meleeAttackObject", meleeAttackObject);
  fields("meleeAttackEffect", meleeAttackEffect);
  fields.Required("weaponSwing", weaponSwing);
  fields.Required("meleeAttackRadius", meleeAttackRadius);
  fields.Required("meleeAttackController", meleeAttackController);
  fields.Required("meleeWeaponRootsList", meleeWeaponRootsList);
  fields("defaultEnabledColor", defaultEnabledColor);
  fields("defaultDisabledColor", defaultDisabledColor);
}

void MeleeAttackBehaviour::OnCreate() {
  // Without a weapon the melee is never armed.
  selectedMeleeWeapon = InventoryManager::GetLastEquippedItemByItemType(EquipmentType::MeleeWeapon).EquipmentSettings;
  meleeAttackRadius->SetColor(defaultDisabledColor);
  if (!selectedMeleeWeapon) return;

  const auto armInLiveRooms = [this](const GameStateChangeEvent& event) {
    using enum GameState;
    damageDecreaseValue = 1;
    SetArmed(event.GameState == Game || event.GameState == LevelComplete || event.GameState == LocationComplete);
  };
  PubSubManager::RegisterListener<GameStateChangeEvent>({this, armInLiveRooms}, true);

  playerController = Owner().Require<PlayerController>();
  // The trigger calls this again and again while an enemy is near, and canHit decides which call
  // becomes a swing.
  meleeAttackController->inTriggerEnter.Add(this, [this] {
    if (!isUlty) MeleeAttack();
  });
  // If no model is found, the swing's picture and the weapon's effects are left out, but the
  // damage still works.
  if (engine::Object* model = WeaponRoot::ShowOnly(meleeWeaponRootsList, *selectedMeleeWeapon)) {
    instantiatedMeleeWeapon = model->Get<engine::Model>();
    meleeWeaponFxController = model->Get<MeleeWeaponIndicator>();
  }
  UseWeaponValues();
}

// The damage comes from the run's value; the weapon settings supply only the cooldown, the sound
// and the knock-back here.
float MeleeAttackBehaviour::AllMeleeDamage() const { return float(PlayerLevelManager::CurrentRangeDamage()); }

void MeleeAttackBehaviour::UseWeaponValues() {
  currentEnabledColor = defaultEnabledColor;
  currentDisabledColor = defaultDisabledColor;
  // attackSpeed is used as a cooldown in seconds, so a larger value means a slower weapon.
  cooldownTime = selectedMeleeWeapon->attackSpeed;
  damageDecreaseValue = 1;
}

void MeleeAttackBehaviour::SetArmed(bool armed) {
  isArmed = canHit = armed;
  ShowReadiness(armed);
}

void MeleeAttackBehaviour::ShowReadiness(bool isReady, float fadeSeconds) {
  if (meleeWeaponFxController) {
    isReady ? meleeWeaponFxController->EnableWeaponFx() : meleeWeaponFxController->DisableWeaponFx();
  }
  using engine::SpriteRenderer;
  const engine::Color color = isReady ? currentEnabledColor : currentDisabledColor;
  // A fade still under way would go on writing its own colour over the new one.
  engine::Tween::KillAll(*meleeAttackRadius);
  if (fadeSeconds > 0) {
    engine::Tween::To(*meleeAttackRadius, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, color, fadeSeconds);
  } else {
    meleeAttackRadius->SetColor(color);
  }
}

void MeleeAttackBehaviour::MeleeAttack() {
  // canHit is tested first because it stays false without a weapon, and playerController is empty
  // then.
  if (!canHit || playerController->IsDead()) return;
  for (const auto& effect : meleeAttackEffect) effect->Play();
  // Without a selected enemy there is nothing to aim at. canHit stays true, so the next call can
  // try again.
  if (!playerController->SelectedEnemy()) return;

  // Cleared before the routine starts, so another enemy reported in the same step cannot start a
  // second swing.
  canHit = false;
  meleeAttackObject->SetEulerAngles(
      AngleUtilities::GetAngleToTarget(playerController->CurrentPosition(), playerController->SelectedEnemyPosition()));
  if (instantiatedMeleeWeapon) weaponSwing->Play(*instantiatedMeleeWeapon);
  StartRoutine(MeleeAttackCooldown());
}

// One frame passes, then the wind-up of 0.15 seconds, the strike, and the cooldown. With a
// cooldown of 1 second the weapon is ready about 1.15 seconds after the swing began.
engine::Routine MeleeAttackBehaviour::MeleeAttackCooldown() {
  co_await engine::NextFrame{};
  AudioManager::PlaySfx(selectedMeleeWeapon->attackSound, kVolume);
  ShowReadiness(false);
  co_await engine::Seconds{kWindUpSeconds};
  Strike();

  // The delay is counted down in a field instead of being waited out in one piece, so that
  // ApplyChangedValues can end it early by setting it to zero.
  for (currentAttackDelay = cooldownTime; currentAttackDelay > 0; currentAttackDelay -= engine::Time::Delta()) {
    co_await engine::NextFrame{};
  }
  // The weapon becomes ready only if the state still allows it; a cooldown that runs out after
  // disarming leaves it off.
  canHit = isArmed;
  ShowReadiness(isArmed, kRingFadeSeconds);
}

void MeleeAttackBehaviour::Strike() {
  // Taking the list also empties it, so a strike meets only enemies reported since the previous
  // one.
  const auto colliders = meleeAttackController->EnemiesInTrigger();
  // The hook is called even when the strike meets nobody.
  meleeAttack();
  if (colliders.empty()) return;

  // Damage of 120 at a factor of 1, shared by three enemies, is 40 each.
  const float share = AllMeleeDamage() * damageDecreaseValue / float(colliders.size());
  const DamageSourceType source = isUlty ? DamageSourceType::PlayerUlty : DamageSourceType::PlayerMelee;
  for (const auto& collider : colliders) {
    // The collider may have been destroyed since it was listed.
    if (!collider) continue;
    auto& enemy = collider->Owner().Require<EnemyController>();
    // Each enemy gets its own critical roll; a share of 40 then becomes 40 * 1.15 = 46.
    const bool isCritical = CustomExtensions::RollPercent(PlayerLevelManager::CritChance());
    const engine::Vec3 away = engine::Normalized(enemy.ObjectPosition() - playerController->CurrentPosition());
    enemy.GetDamage(isCritical ? share * kCriticalFactor : share, away * selectedMeleeWeapon->knockBack, source,
                    TextType::DefaultDamage);
    if (isCritical) PubSubManager::Publish<ShakeCameraEvent>();
  }
}

void MeleeAttackBehaviour::ApplyChangedValues(engine::Color enabledColor, engine::Color disabledColor,
                                              float cooldownDelay, float damageDecrease) {
  currentEnabledColor = enabledColor;
  currentDisabledColor = disabledColor;
  cooldownTime = cooldownDelay;
  damageDecreaseValue = damageDecrease;
  currentAttackDelay = 0;
  isUlty = true;
  // Makes the weapon ready at once if the state allows it, and shows the new colours.
  SetArmed(isArmed);
  // A repeated call while the loop runs changes the values without starting a second loop.
  if (!bladeBallet.IsRunning()) bladeBallet = StartRoutine(BladeBalletLoop());
}

// The beat only sets how often a swing is tried. canHit still has to be true, so wind-up and
// cooldown limit the real pace.
engine::Routine MeleeAttackBehaviour::BladeBalletLoop() {
  while (isUlty) {
    MeleeAttack();
    co_await engine::Seconds{kBalletBeatSeconds};
  }
}

void MeleeAttackBehaviour::ApplyDefaultValues() {
  // The exchange clears the flag and tells whether the ultimate was on, so a second call changes
  // nothing. The cleared flag ends BladeBalletLoop at its next beat and lets the trigger swing
  // again.
  if (!std::exchange(isUlty, false) || !selectedMeleeWeapon) return;
  UseWeaponValues();
  SetArmed(isArmed);
}

}  // namespace Scripts
