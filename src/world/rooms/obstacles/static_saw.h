#pragma once

#include "engine/scene/component.h"

namespace Scripts {

/// A saw cuts at the first touch, and once more a moment after every step spent in it.
class StaticSaw : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// As a share of the hero's maximum health.
  void SetUpValues(float damage) { damageToDeal = damage; }

 private:
  void OnTriggerEnter(engine::Collider& other) override { Cut(other); }
  void OnTriggerStay(engine::Collider& other) override;
  void Cut(const engine::Collider& other) const;
  engine::Routine CutLater(engine::Ref<engine::Collider> other);

  float damageToDeal = 0;
};

}  // namespace Scripts
