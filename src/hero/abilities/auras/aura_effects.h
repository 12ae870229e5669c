#pragma once

#include "engine/assets/template.h"
#include "engine/math/color.h"

namespace Scripts {

/// One orb of an aura, on the object that has its trigger. It acts on the monsters that it touches, but not on bosses.
class AuraEffect : public engine::Component {
 public:
  void SetDamage(float damageToDeal) { damage = damageToDeal; }
  float Damage() const { return damage; }

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  virtual void Touch(engine::Object& /*enemy*/) {}

  float damage = 0;
};

/// Sets them burning.
class FireAuraEffect : public AuraEffect {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Touch(engine::Object& enemy) override;

  engine::Ref<engine::Template> fireEffectTemplate;
  engine::Color damageColor;
};

/// Poisons them.
class ToxicAuraEffect : public AuraEffect {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Touch(engine::Object& enemy) override;

  engine::Ref<engine::Template> toxicEffectTemplate;
  engine::Ref<engine::Template> toxicDamageTemplate;
  engine::Color damageColor;
};

/// Calls a bolt down on them.
class LightningAuraEffect : public AuraEffect {
 public:
  void Describe(engine::Fields& fields) override;

  void SetLightning(engine::Ref<engine::Template> lightningObject) { lightning = std::move(lightningObject); }

 private:
  void Touch(engine::Object& enemy) override;

  engine::Color damageColor;
  engine::Ref<engine::Template> lightning;
};

/// Does nothing to them, so no pack offers its aura.
class FreezeAuraEffect : public AuraEffect {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Template> freezeEffectTemplate;
};

/// Does nothing to them, so no pack offers its aura.
class SlowMoAuraEffect : public AuraEffect {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Template> slowEffect;
};

}  // namespace Scripts
