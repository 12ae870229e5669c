/*
 * Keeps the hero's current and maximum health and carries out the changes to them. Damage comes in
 * through TakeDamage, while heals, changes of the maximum and saved values arrive as events
 * registered in OnCreate. The maximum is not stored but computed from the base, the gains and the
 * losses. RefreshBar passes the results on to the run and to the display. Two flags turn hits
 * away: canTakeDamage for the pause after a hit, isImmortal for the shield.
 */
#include "hero/health/player_health_behaviour.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/assets/fields.h"
#include "engine/audio/sound.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/models/model.h"
#include "hero/abilities/ability_events.h"
#include "hero/controller/player_controller.h"
#include "hero/health/health_display.h"
#include "hero/run/player_level_manager.h"
#include "hero/ultimates/ultimate_events.h"
#include "progression/heroes/hero_leveling_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/talents/talents_manager.h"
#include "world/enemies/enemy_events.h"

namespace Scripts {
namespace {

constexpr float kVolume = 0.5f;
constexpr float kHealEffectSeconds = 1;
constexpr float kReviveShieldSeconds = 3;
/// The charge that a hit gives when it leaves no health; it is less by the share that is left.
constexpr float kMostChargePerHit = 50;
constexpr engine::Color kHurtFlash = engine::Color::Rgb(0xFF3048, 0.85f);

float BaseHealth() { return HeroLevelingManager::HeroHitPoints() + InventoryManager::GetAllEquippedItemHealth(); }

/// In per cent.
float ResistanceTo(DamageSourceType source) {
  const auto bonus = &InventoryManager::GetAllBonusValueByType;
  // General resistance works against every source, and the two others come on top of it: with 10
  // general and 5 projectile, a ranged hit meets 15 per cent and a source that is neither ranged
  // nor melee meets 10.
  float resistance = bonus(EquipmentBonusType::GenernalResistence);
  if (source == DamageSourceType::EnemyRange) resistance += bonus(EquipmentBonusType::ProjectileResistence);
  if (source == DamageSourceType::EnemyMelee) resistance += bonus(EquipmentBonusType::CollisionResistence);
  return resistance;
}

}  // namespace

void PlayerHealthBehaviour::Describe(engine::Fields& fields) {
  fields("healEffectSound", healEffectSound);
  fields("damageEffectSound", damageEffectSound);
  fields("reviveSound", reviveSound);
  fields("afterDamageTakeImmortalEffect", afterDamageTakeImmortalEffect);
  fields.Required("healthDisplay", healthDisplay);
  fields.Required("healEffect", healEffect);
  fields.Required("immortalShieldTemplate", immortalShieldTemplate);
  fields.Required("healthIncreaseEffectTemplate", healthIncreaseEffectTemplate);
}

void PlayerHealthBehaviour::OnCreate() {
  const auto takeSavedHealth = [](const GameStateChangeEvent& event) {
    if (event.GameState == GameState::Game || event.GameState == GameState::LevelComplete) {
      PlayerLevelManager::GetCurrentHealthValues();
    }
  };
  using Self = PlayerHealthBehaviour;
  PubSubManager::RegisterListener<DegreesPlayerHp>({this, &Self::OnHpDecrease}, true);
  PubSubManager::RegisterListener<GameStateChangeEvent>({this, takeSavedHealth}, true);
  PubSubManager::RegisterListener<HpUpEvent>({this, &Self::OnHpUp}, true);
  PubSubManager::RegisterListener<HealPlayerEvent>({this, &Self::OnHeal}, true);
  PubSubManager::RegisterListener<HearthHealPlayerEvent>({this, &Self::OnHearthHeal}, true);
  PubSubManager::RegisterListener<SetSavedHealthValueEvent>({this, &Self::OnSavedHealth}, true);
  PubSubManager::RegisterListener<AddAbilityToPlayerEvent>(
      {this, [this](const auto&) { healthDisplay->UpdatePowerLevelText(); }}, true);
  PlayerLevelManager::SetPlayerHealth(*this);
  // The hero starts at full health; OnSavedHealth replaces this when a saved value arrives.
  currentHealthValue = HealthMaxValue();
}

void PlayerHealthBehaviour::OnStart() {
  canTakeDamage = true;
  RefreshBar();
  healthDisplay->UpdatePowerLevelText();
}

// hpMultiplier is a number of points, not a factor: a base of 600 with 60 gained and 100 lost
// makes 560. The base is asked for on every call, so new equipment or hero levels count at once.
float PlayerHealthBehaviour::HealthMaxValue() const { return BaseHealth() + hpMultiplier - maxHpDegreaseValue; }

void PlayerHealthBehaviour::TakeDamage(float damage, const engine::Vec3& knockBack, bool needToApplyKnockBackEffect,
                                       DamageSourceType damageSource, TextType textType) {
  auto& controller = Owner().Require<PlayerController>();
  const bool isDodged = engine::Random::Value() <= controller.TotalDodge();
  if (isDodged || UIManager::IsAnyPanelEnabled() || !canTakeDamage || isImmortal) return;
  // From here on the hit counts. The run is told the raw damage, before resistance and armour.
  PlayerLevelManager::UpdateDamageValues(damage, damageSource);
  StartRoutine(PauseAfterHit());

  // Resistance takes off a percentage of the hit, armour a fixed number of points: 100 damage
  // against 15 per cent and 10 armour leaves 100 - 15 - 10 = 75.
  float loss = damage - ResistanceTo(damageSource) / 100 * damage - TalentsManager::ValueOf(TalentType::Armor);
  // A negative loss would heal the hero, so it becomes one point.
  if (loss < 0) loss = 1;
  currentHealthValue = engine::Round(currentHealthValue - loss);
  // The charge depends on the health that is left, not on the size of the hit: with 75 of 100 left
  // it is (1 - 0.75) * 50 = 12.5.
  PubSubManager::Publish(IncreaseUltimateProgressEvent{(1 - CurrentHealthPercent()) * kMostChargePerHit});
  currentHealthValue = std::max(0.0f, currentHealthValue);

  AudioManager::PlaySfx(damageEffectSound, kVolume);
  controller.PlayerModel().GetInChildren<engine::Model>()->Flash(kHurtFlash, afterDamageTakeImmortalEffect);
  RefreshBar();
  if (needToApplyKnockBackEffect) controller.ApplyKnockBackEffect(knockBack);
  // The number shown is the loss after resistance and armour, not the raw damage.
  PubSubManager::Publish(DropTextEvent{Owner(), textType, engine::Round(loss)});

  // Death comes last, after the bar and the number have been given the fatal hit. The display then
  // stays hidden until OnPlayerRevived shows it again.
  if (currentHealthValue <= 0) {
    controller.Die();
    healthDisplay->Owner().SetActive(false);
  }
}

// The pause lasts as long as the hurt flash, since both take their length from
// afterDamageTakeImmortalEffect.
engine::Routine PlayerHealthBehaviour::PauseAfterHit() {
  canTakeDamage = false;
  co_await engine::Seconds{afterDamageTakeImmortalEffect};
  canTakeDamage = true;
}

void PlayerHealthBehaviour::OnHeal(const HealPlayerEvent& event) {
  // Empty and negative heals stop here, before any sound, number or effect.
  if (event.HealValue <= 0) return;
  // A percentage is a share here: 0.4 of a maximum of 500 is 200 points.
  const float points = event.IsPercentValue ? HealthMaxValue() * event.HealValue : event.HealValue;
  Restore(points, Owner(), points);
}

void PlayerHealthBehaviour::OnHearthHeal(const HearthHealPlayerEvent& event) {
  // Unlike in OnHeal, the value is in whole per cent: 5 with a maximum of 500 is 25 points, before
  // the talent's points are added.
  const float points = event.HealValue / 100 * HealthMaxValue() + TalentsManager::ValueOf(TalentType::Regeneration);
  // The number shown loses its fraction, but the health gets the full amount.
  Restore(points, healthDisplay->Owner(), std::trunc(points));
}

// The common end of both heals. The number is passed apart from the points because the two may
// differ, and numberRoot is the object handed on with it.
void PlayerHealthBehaviour::Restore(float points, engine::Object& numberRoot, float number) {
  currentHealthValue = std::min(currentHealthValue + points, HealthMaxValue());
  RefreshBar();
  AudioManager::PlaySfx(healEffectSound, kVolume);
  PubSubManager::Publish(DropTextEvent{numberRoot, TextType::Heal, number});
  StartRoutine(ShowHealEffect());
}

engine::Routine PlayerHealthBehaviour::ShowHealEffect() {
  healEffect->SetActive(true);
  co_await engine::Seconds{kHealEffectSeconds};
  co_await engine::NextFrame{};
  healEffect->SetActive(false);
}

// The gain is taken from the base and not from the raised maximum, so increases add up without
// compounding: two of 10 per cent on a base of 600 give 60 points each.
void PlayerHealthBehaviour::OnHpUp(const HpUpEvent& event) {
  const float gain = event.MaxHpIncreaseValue / 100 * BaseHealth();
  // This has to come before the heal, because Restore caps at the maximum. The other way round, a
  // hero at full health would gain nothing from it.
  hpMultiplier += gain;
  PubSubManager::Publish(HealPlayerEvent{gain, false});
  engine::Instantiate(*healthIncreaseEffectTemplate, Owner().Position());
  RefreshBar();
}

void PlayerHealthBehaviour::OnHpDecrease(const DegreesPlayerHp& event) {
  maxHpDegreaseValue += event.HpDegreesValue;
  // Only health above the new maximum is cut: at 80 of 100, a loss of 10 leaves 80 of 90.
  currentHealthValue = std::min(currentHealthValue, HealthMaxValue());
  RefreshBar();
}

void PlayerHealthBehaviour::OnSavedHealth(const SetSavedHealthValueEvent& event) {
  // Both saved values replace what was there instead of adding to it, so the same event applied
  // twice gives the same result.
  currentHealthValue = event.CurrentHealth;
  maxHpDegreaseValue = event.HealthDecreaseValue;
  RefreshBar();
}

// Call this after any change to the current health or the maximum. It is the one place in this
// class that reports them to the run and to the bar.
void PlayerHealthBehaviour::RefreshBar() {
  PlayerLevelManager::SetHealthValue(currentHealthValue, maxHpDegreaseValue);
  healthDisplay->ApplyHealthState(currentHealthValue, HealthMaxValue());
}

void PlayerHealthBehaviour::OnPlayerRevived() {
  // The fatal hit hid the display in TakeDamage.
  healthDisplay->Owner().SetActive(true);
  canTakeDamage = true;
  currentHealthValue = HealthMaxValue();
  RefreshBar();
  AudioManager::PlaySfx(reviveSound, kVolume);
  StartRoutine(HoldReviveShield());
}

engine::Routine PlayerHealthBehaviour::HoldReviveShield() {
  isImmortal = true;
  const engine::Ref<engine::Object> shield = engine::Instantiate(*immortalShieldTemplate, &Owner());
  co_await engine::Seconds{kReviveShieldSeconds};
  isImmortal = false;
  // The shield may have been destroyed during the wait, so the reference is tested before use.
  if (shield) shield->Destroy();
}

}  // namespace Scripts
