#pragma once

#include "hero/weapons/range_weapon_controller.h"

namespace Scripts {

/// A weapon that spins up: silent for a moment after the hero stops, then faster and faster for as long as it stands.
class MiniGunController : public RangeWeaponController {
 public:
  void Describe(engine::Fields& fields) override;

  /// Each call adds one more spin-up, until `StopShooting`.
  void StartShooting() override;
  void StopShooting() override;

 private:
  engine::Routine SpinUp();

  float shootDelayTime = 0.5f;
  float timeBeforeMultiply = 0;
  float speedMultiplierStep = 0;
};

}  // namespace Scripts
