#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Sound;
}

namespace Scripts {

/// The blast of an explosive bullet: hurts and pushes each enemy in its trigger once. Bosses do not feel it.
class ExplosiveBulletEffect : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void InitExplosion(float damage) { damageValue = damage; }

 private:
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<engine::Sound> sound;
  float damageValue = 0;
  std::vector<engine::Ref<engine::Object>> triggeredEnemies;
};

}  // namespace Scripts
