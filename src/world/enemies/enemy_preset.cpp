/*
 * Ties the preset's members to the names of its asset's fields, and draws the random spread that
 * the getters for times and speed apply.
 */
#include "world/enemies/enemy_preset.h"

#include "engine/assets/fields.h"
#include "engine/math/random.h"

namespace Scripts {
namespace {

// The share by which a value may differ, to either side.
constexpr float kVariation = 0.2f;

}  // namespace

void EnemyPreset::Describe(engine::Fields& fields) {
  fields("enemyBulletsSettings", enemyBulletsSettings);
  fields("enemyHealth", enemyHealth);
  fields("enemyAdditionalHealth", enemyAdditionalHealth);
  fields("enemyIdleTime", enemyIdleTime);
  fields("enemyAttackRange", enemyAttackRange);
  fields("enemyStartDamageValue", enemyStartDamageValue);
  fields("enemyAttackCount", enemyAttackCount);
  fields("enemyAimSpeed", enemyAimSpeed);
  fields("enemyAimTime", enemyAimTime);
  fields("enemyStartSpeedValue", enemyStartSpeedValue);
  fields("enemyRotateSpeed", enemyRotateSpeed);
  fields("enemyMovementTime", enemyMovementTime);
  fields("enemyKnockBackForce", enemyKnockBackForce);
  fields("isRicochet", isRicochet);
}

// A value of 2 comes out between 1.6 and 2.4, and 0 stays 0, because the spread is a share of the
// value itself.
float EnemyPreset::Varied(float value) {
  return engine::Random::Range(value - kVariation * value, value + kVariation * value);
}

}  // namespace Scripts
