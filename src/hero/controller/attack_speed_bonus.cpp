/*
 * Sums the speed-ups and double shots in the order in which they were chosen.
 */
#include "hero/controller/attack_speed_bonus.h"

#include <algorithm>
#include <cmath>

namespace Scripts {
namespace {

/// Each speed-up is worth this share of the one before.
constexpr float kSpeedUpFalloff = 0.6f;
constexpr float kDoubleShotCost = 0.15f;

}  // namespace

void AttackSpeedBonus::AddSpeedUp(float gain, int count) {
  const auto expected = std::ranges::find_if(steps, [](const Step& step) { return !step.isDoubleShot && !step.gain; });
  if (expected != steps.end()) {
    expected->gain = gain;
  } else {
    steps.push_back({.count = count, .gain = gain});
  }
}

// At a base of 1, a first speed-up of 0.5 adds 0.3, and a double shot then takes 0.15 * 1.3 =
// 0.195, which leaves 0.105. A speed-up still without its size adds nothing.
float AttackSpeedBonus::Over(float baseSpeed) const {
  float bonus = 0;
  for (const Step& step : steps) {
    if (step.isDoubleShot) {
      bonus -= kDoubleShotCost * (baseSpeed + bonus);
    } else {
      bonus += step.gain.value_or(0) * std::pow(kSpeedUpFalloff, float(step.count));
    }
  }
  return bonus;
}

}  // namespace Scripts
