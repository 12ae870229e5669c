#pragma once

#include "engine/assets/template.h"
#include "hero/health/damage_source_type.h"
#include "hero/health/health_events.h"
#include "world/enemies/text_type.h"

namespace engine {
class Sound;
}

namespace Scripts {

class HealthDisplay;

/// The hero's health: its maximum, the one entry for damage, heals, and the shield that follows a revive.
class PlayerHealthBehaviour : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Does nothing on a dodge, behind a panel, under a shield, or in the pause after the last hit.
  void TakeDamage(float damage, const engine::Vec3& knockBack, bool needToApplyKnockBackEffect,
                  DamageSourceType damageSource, TextType textType);
  void OnPlayerRevived();

  float CurrentHealthValue() const { return currentHealthValue; }
  float HealthMaxValue() const;
  /// In 0..1.
  float CurrentHealthPercent() const { return currentHealthValue / HealthMaxValue(); }

  /// The revive's shield and the immortality ability share this one flag.
  bool IsImmortal() const { return isImmortal; }
  void SetImmortalityState(bool immortalityState) { isImmortal = immortalityState; }

  /// False during the pause after a hit.
  bool canTakeDamage = false;

 private:
  void OnCreate() override;
  void OnStart() override;

  void OnHeal(const HealPlayerEvent& event);
  void OnHearthHeal(const HearthHealPlayerEvent& event);
  void OnHpUp(const HpUpEvent& event);
  void OnHpDecrease(const DegreesPlayerHp& event);
  void OnSavedHealth(const SetSavedHealthValueEvent& event);

  void Restore(float points, engine::Object& numberRoot, float number);
  void RefreshBar();
  engine::Routine PauseAfterHit();
  engine::Routine ShowHealEffect();
  engine::Routine HoldReviveShield();

  engine::Ref<engine::Sound> healEffectSound;
  engine::Ref<engine::Sound> damageEffectSound;
  engine::Ref<engine::Sound> reviveSound;
  float afterDamageTakeImmortalEffect = 0.25f;
  engine::Ref<HealthDisplay> healthDisplay;
  engine::Ref<engine::Object> healEffect;
  engine::Ref<engine::Template> immortalShieldTemplate;
  engine::Ref<engine::Template> healthIncreaseEffectTemplate;

  float currentHealthValue = 0;
  /// The points of maximum health that this run has lost, and gained.
  float maxHpDegreaseValue = 0;
  float hpMultiplier = 0;
  bool isImmortal = false;
};

}  // namespace Scripts
