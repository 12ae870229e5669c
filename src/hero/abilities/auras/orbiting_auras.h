#pragma once

#include <vector>

#include "hero/abilities/ability.h"
#include "hero/abilities/auras/aura_effects.h"

namespace Scripts {

/// An aura whose orbs each carry a share of the hero's damage.
class DamagingAura : public Ability {
 public:
  void Describe(engine::Fields& fields) override;
  void SetDamage(float damage) override;

 protected:
  /// Each kind lists them under a name of its own.
  std::vector<engine::Ref<AuraEffect>> effects;

 private:
  float damagePercent = 0;
};

class FireAura : public DamagingAura {
 public:
  void Describe(engine::Fields& fields) override;
};

class ToxicAura : public DamagingAura {
 public:
  void Describe(engine::Fields& fields) override;
};

class LightningAura : public DamagingAura {
 public:
  void Describe(engine::Fields& fields) override;
  void SetDamage(float damage) override;

 private:
  engine::Ref<engine::Template> lightningObject;
};

class FreezeAura : public Ability {};

class SlowMoAura : public Ability {};

}  // namespace Scripts
