#pragma once

#include "engine/assets/template.h"
#include "engine/scene/layers.h"

namespace Scripts {

/// A barrel that a bullet sets off.
class TntBarrel : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// The damage is a share of the hero's maximum health.
  void SetUpValues(float damage, float knockBackForce);

 private:
  void OnStart() override { knockBackForceToApply = tempestKnockBackForce; }
  void OnTriggerEnter(engine::Collider& other) override;
  void Explode();

  float tempestKnockBackForce = 0;
  engine::Ref<engine::Template> explosionEffectTemplate;
  engine::LayerMask objectsToDamage;
  float damageToDeal = 0;
  float knockBackForceToApply = 0;
};

}  // namespace Scripts
