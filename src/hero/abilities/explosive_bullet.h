#pragma once

#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "hero/abilities/ability.h"

namespace Scripts {

/// The effect of the explosive kind. It does nothing itself: a weapon that has the kind as its special ability blasts
/// with its bullet's own explosion.
class ExplosiveBullet : public Ability {
 public:
  void Describe(engine::Fields& fields) override { fields("explosiveEffect", explosiveEffect); }

  const engine::Ref<engine::Template>& ExplosiveEffect() const { return explosiveEffect; }

 private:
  engine::Ref<engine::Template> explosiveEffect;
};

}  // namespace Scripts
