#pragma once

#include "engine/assets/template.h"

namespace Scripts {

/// What an enemy's attack or one of the hero's weapons fires.
struct BulletSettings {
  engine::Ref<engine::Template> bulletTemplate;
  float bulletDamage = 0;
  float bulletSpeed = 0;
  float knockBackForce = 0;
  int ricochetCount = 0;

  void Describe(engine::Fields& fields);

  const engine::Ref<engine::Template>& BulletTemplate() const { return bulletTemplate; }
  /// With the run's enemy damage multiplier.
  float BulletDamage() const;
  /// With the enemies' time multiplier, also for the hero's bullets.
  float BulletSpeed() const;
  float KnockBackForce() const { return knockBackForce; }
  int RicochetCount() const { return ricochetCount; }
};

}  // namespace Scripts
