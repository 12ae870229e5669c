#pragma once

#include "engine/assets/template.h"
#include "engine/scene/layers.h"

namespace engine {
class Sound;
}

namespace Scripts {

/// A barrel's blast: it swells from nothing to its authored size, hurting and pushing the hero on the way.
class BarrelExplosionEffect : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// The damage is a share of the hero's maximum health.
  void ApplyBulletSettings(float bulletDamage, float bulletKnockBackForce, engine::LayerMask objectsToInteract);

 private:
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  engine::Routine Swell();

  engine::Ref<engine::Template> explosionEffect;
  engine::Ref<engine::Sound> explosionSound;
  float damage = 0;
  float knockBackForce = 0;
  engine::LayerMask interactableObjects;
  engine::Vec3 startSize;
};

}  // namespace Scripts
