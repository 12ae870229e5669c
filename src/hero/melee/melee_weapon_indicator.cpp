/*
 * Starts and stops all of a weapon's ready effects together; with an empty list both calls do
 * nothing.
 */
#include "hero/melee/melee_weapon_indicator.h"

#include "engine/assets/fields.h"
#include "engine/render/particle_effect.h"

namespace Scripts {

void MeleeWeaponIndicator::Describe(engine::Fields& fields) { fields("weaponReadyFxList", weaponReadyFxList); }

void MeleeWeaponIndicator::EnableWeaponFx() {
  for (const auto& effect : weaponReadyFxList) effect->Play();
}

void MeleeWeaponIndicator::DisableWeaponFx() {
  for (const auto& effect : weaponReadyFxList) effect->Stop();
}

}  // namespace Scripts
