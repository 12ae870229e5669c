#pragma once

#include "engine/scene/component.h"
#include "engine/scene/hook.h"

namespace Scripts {

/// Where a blow lands. Each arming is good for one hit.
class MeleeDamageArea : public engine::Component {
 public:
  void InitArea(float damage, float knockBackForce);
  void DisableArea();

  /// Called when it has hit, so that the blow's other areas do not.
  engine::Hook<> disableDamageAreas;

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  float damageValue = 0;
  float knockBackForceValue = 0;
  bool damageWasDealt = false;
};

}  // namespace Scripts
