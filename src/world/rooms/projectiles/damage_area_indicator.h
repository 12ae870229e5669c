#pragma once

#include "engine/assets/template.h"

namespace Scripts {

/// A mark on the floor, onto which a bullet falls a moment later.
class DamageAreaIndicator : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void InitDamageAreaIndicator(float damage) { damageValue = damage; }

 private:
  void OnEnable() override { StartRoutine(CallBulletDown()); }
  engine::Routine CallBulletDown();

  engine::Ref<engine::Template> fallingBulletTemplate;
  float spawnBulletDelay = 0;
  float damageValue = 0;
};

}  // namespace Scripts
