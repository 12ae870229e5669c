/*
 * Raises the speed multiplier in steps for as long as shooting goes on. StartShooting resets it
 * and starts a routine that makes the weapon ready after a delay; StopShooting ends the routine
 * and resets both.
 */
#include "hero/weapons/mini_gun_controller.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/time/time.h"

namespace Scripts {
namespace {

constexpr float kSlowest = 0.8f;
constexpr float kFastest = 2;

}  // namespace

void MiniGunController::Describe(engine::Fields& fields) {
  RangeWeaponController::Describe(fields);
  fields("shootDelayTime", shootDelayTime);
  fields.Required("timeBeforeMultiply", timeBeforeMultiply);
  fields.Required("speedMultiplierStep", speedMultiplierStep);
}

void MiniGunController::StartShooting() {
  currentSpeedMultiplier = kSlowest;
  StartRoutine(SpinUp());
}

void MiniGunController::StopShooting() {
  StopAllRoutines();
  currentSpeedMultiplier = kSlowest;
  isReady = false;
}

engine::Routine MiniGunController::SpinUp() {
  co_await engine::Seconds{shootDelayTime};
  isReady = true;
  float elapsed = 0;
  while (true) {
    if (elapsed < timeBeforeMultiply) {
      elapsed += engine::Time::Delta();
    } else {
      elapsed = 0;
      // With a step of 0.5 the multiplier goes 0.8, 1.3, 1.8 and then stays at 2, though
      // speedUpdated is still called each time.
      currentSpeedMultiplier = std::min(kFastest, currentSpeedMultiplier + speedMultiplierStep);
      speedUpdated();
    }
    co_await engine::NextFrame{};
  }
}

}  // namespace Scripts
