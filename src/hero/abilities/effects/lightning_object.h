#pragma once

#include "engine/assets/template.h"
#include "engine/math/color.h"

namespace engine {
class LineRenderer;
}

namespace Scripts {

/// A pooled bolt that darts to its target and goes out. It is only a picture: the damage is dealt when it is sent.
class LightningObject : public engine::Component {
 public:
  /// Sends a copy of `bolt` from `origin`, and deals the damage. An enemy that cannot be targeted is spared.
  static void Strike(const engine::Template& bolt, const engine::Vec3& origin, engine::Object& enemy, float damage);
  /// Where on an enemy a bolt begins or ends.
  static engine::Vec3 AimAt(const engine::Object& enemy);

  void Describe(engine::Fields& fields) override;

  void ApplyLightningStuff(engine::Object& setTarget, float setDamage);

 private:
  void OnEnable() override;

  engine::Routine StartMoving();
  engine::Routine DisableObject();

  /// The share of the remaining way that it covers in a second.
  float flightSpeed = 0;
  engine::Color damageTextColor;
  /// Drawn from where it set out to where it is.
  engine::Ref<engine::LineRenderer> arc;
  engine::Ref<engine::Template> impactEffect;

  engine::Ref<engine::Object> target;
  float damage = 0;
};

}  // namespace Scripts
