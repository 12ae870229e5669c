/*
 * Shows a weapon's shell and muzzle effects at their roots on request, and reads from the asset
 * which effects and roots those are.
 */
#include "hero/weapons/range_weapon_controller.h"

#include "engine/assets/fields.h"
#include "hero/abilities/ability_settings.h"

namespace Scripts {
namespace {

// A weapon with no effect set shows nothing; one that has an effect needs its root set too.
void ShowAt(const engine::Ref<engine::Template>& effect, const engine::Ref<engine::Object>& root) {
  if (effect) engine::Instantiate(*effect, root->Position(), root->Rotation(), root.Get()).SetActive(true);
}

}  // namespace

void RangeWeaponController::Describe(engine::Fields& fields) {
  fields("specialAbility", specialAbility);
  fields("bulletShellRoot", bulletShellRoot);
  fields("bulletShellTemplate", bulletShellTemplate);
  fields("muzzleRoot", muzzleRoot);
  fields("muzzleEffectTemplate", muzzleEffectTemplate);
}

void RangeWeaponController::InitBulletShellParticles() const { ShowAt(bulletShellTemplate, bulletShellRoot); }

void RangeWeaponController::InitMuzzleEffect() const { ShowAt(muzzleEffectTemplate, muzzleRoot); }

}  // namespace Scripts
