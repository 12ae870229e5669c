#pragma once

#include "hero/abilities/ability.h"

namespace Scripts {

/// Shields that circle the hero and end the enemy shots that they meet. Their triggers belong to a body on this object,
/// and lie on a layer that touches nothing but those shots.
class ShieldAura : public Ability {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// Degrees a second, on top of the holder's.
  float rotateSpeed = 0;
};

}  // namespace Scripts
