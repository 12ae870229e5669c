#pragma once

#include "world/rooms/hero_contact.h"

namespace Scripts {

/// A trigger around an enemy's body: it hurts the hero once for each touch.
class EnemyContactDamageArea : public engine::Component {
 public:
  void InitContactDamageArea(float contactDamageValue) { damageValue = contactDamageValue; }

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    if (PlayerHealthBehaviour* hero = HeroOf(other)) Hurt(*hero, damageValue, DamageSourceType::EnemyMelee);
  }

  float damageValue = 0;
};

}  // namespace Scripts
