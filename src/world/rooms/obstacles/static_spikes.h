#pragma once

#include "engine/scene/component.h"

namespace Scripts {

/// Spikes in the floor: they hurt at the first step onto them, and again and again while the hero stays.
class StaticSpikes : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// As a share of the hero's maximum health.
  void SetUpValues(float damage) { damageToDeal = damage; }

 private:
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider&) override { currentTime = 0; }

  float damageToDeal = 0;
  float currentTime = 0;
};

}  // namespace Scripts
