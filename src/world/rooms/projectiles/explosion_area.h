#pragma once

#include "engine/scene/component.h"

namespace engine {
class Sound;
}

namespace Scripts {

/// The burst in which a bullet ends: it hurts the hero who is in it, or walks into it.
class ExplosionArea : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void InitializeArea(float damage) { areaDamage = damage; }

 private:
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine Fade();

  engine::Ref<engine::Sound> burstSound;
  float areaDamage = 0;
};

}  // namespace Scripts
