/*
 * Swaps the hero's melee values for the ultimate's own at the cast and restores the defaults when
 * it ends. The base class does the charging and timing and calls in through two hooks. Meanwhile
 * each melee attack also shakes the camera.
 */
#include "hero/ultimates/blade_dancer_ultimate.h"

#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "hero/camera/shake_camera_event.h"
#include "hero/melee/melee_attack_behaviour.h"

namespace Scripts {

void BladeDancerUltimate::Describe(engine::Fields& fields) {
  UltimateController::Describe(fields);
  fields("disabledColor", disabledColor);
  fields("enabledColor", enabledColor);
  fields.Required("meleeCooldownTime", meleeCooldownTime);
  fields("damageDecreaseValue", damageDecreaseValue);
}

void BladeDancerUltimate::OnCreate() {
  // The base sets the cooldown from the asset, so a value read from the table before this call
  // would be overwritten.
  UltimateController::OnCreate();
  ReadCooldown("BdUltimate");
  meleeAttackBehaviour = Owner().Require<MeleeAttackBehaviour>();
  onUltimateStart.Add(this, &BladeDancerUltimate::ApplyUltimate);
  disableUltimate.Add(this, &BladeDancerUltimate::DisableUltimate);
}

void BladeDancerUltimate::ApplyUltimate() {
  meleeAttackBehaviour->ApplyChangedValues(enabledColor, disabledColor, meleeCooldownTime, damageDecreaseValue);
  meleeAttackBehaviour->meleeAttack.Add(this, &BladeDancerUltimate::UltimateAttack);
}

void BladeDancerUltimate::UltimateAttack() { PubSubManager::Publish<ShakeCameraEvent>(); }

// May run with no cast before it, as on the hero's death, so both steps must also hold when
// nothing was applied.
void BladeDancerUltimate::DisableUltimate() {
  meleeAttackBehaviour->ApplyDefaultValues();
  meleeAttackBehaviour->meleeAttack.Remove(this, &BladeDancerUltimate::UltimateAttack);
}

}  // namespace Scripts
