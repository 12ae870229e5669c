#pragma once

#include "engine/assets/template.h"
#include "engine/math/color.h"
#include "hero/abilities/ability.h"

namespace Scripts {

/// A bullet ability that works with a share of each hit's damage. One instance serves all the hero's bullets.
class DamagingBulletAbility : public Ability {
 public:
  void Describe(engine::Fields& fields) override;
  void SetDamage(float damage) override { damageValue = damagePercent * damage; }

 protected:
  float damageValue = 0;

 private:
  float damagePercent = 0;
};

/// Sets whatever is hit burning.
class FireBulletEffect : public DamagingBulletAbility {
 public:
  void Describe(engine::Fields& fields) override;
  void ApplyEffect(engine::Object& target) override;

 private:
  engine::Ref<engine::Template> fireEffectTemplate;
  engine::Color damageColor;
};

/// Poisons whatever is hit.
class ToxicBulletEffect : public DamagingBulletAbility {
 public:
  void Describe(engine::Fields& fields) override;
  void ApplyEffect(engine::Object& target) override;

 private:
  engine::Ref<engine::Template> toxicEffectTemplate;
  engine::Ref<engine::Template> toxicDamageTemplate;
  engine::Color damageColor;
};

/// Sends a bolt from the monster that is hit to every other enemy near it. A boss sends none.
class LightningAbility : public DamagingBulletAbility {
 public:
  void Describe(engine::Fields& fields) override;
  void ApplyEffect(engine::Object& target) override;

 private:
  engine::Ref<engine::Template> lightningObjectTemplate;
  float radiusEffect = 5;
};

/// Does nothing on a hit, so no pack offers it.
class FreezeBulletEffect : public Ability {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Template> freezeEffectTemplate;
};

/// Does nothing on a hit, so no pack offers it.
class SlowMoBulletEffect : public Ability {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Template> slowEffect;
};

}  // namespace Scripts
