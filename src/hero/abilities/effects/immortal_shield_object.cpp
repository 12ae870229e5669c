/*
 * Switches the hero's immortality on and off in an endless loop, with the collider and the visible
 * shield in step. Each enabling goes through ResetAbility, which looks for the health component
 * among the parents, so the object has to be under the hero by then.
 */
#include "hero/abilities/effects/immortal_shield_object.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "hero/health/player_health_behaviour.h"

namespace Scripts {

void ImmortalShieldObject::Describe(engine::Fields& fields) {
  fields("rotateSpeed", rotateSpeed);
  fields.Required("rotatableObject", rotatableObject);
  fields.Required("enableTime", enableTime);
  fields.Required("disableTime", disableTime);
}

void ImmortalShieldObject::OnCreate() { shieldCollider = Owner().Require<engine::Collider>(); }

void ImmortalShieldObject::OnFrame() {
  rotatableObject->SetLocalRotation(rotatableObject->LocalRotation() *
                                    engine::FromYaw(rotateSpeed * engine::Time::Delta()));
}

void ImmortalShieldObject::ResetAbility() {
  playerHealthController = Owner().GetInParents<PlayerHealthBehaviour>();
  // Without this, the old cycle would go on beside the new one, and each would undo the other's
  // switching.
  StopAllRoutines();
  StartRoutine(StartCycle());
}

engine::Routine ImmortalShieldObject::StartCycle() {
  while (true) {
    // The collider records the phase. With a disableTime of 10 and an enableTime of 3, a start
    // with it off waits 10 seconds and then protects for 3; a start with it on skips the wait.
    if (!shieldCollider->IsEnabled()) co_await engine::Seconds{disableTime};
    Switch(true);
    co_await engine::Seconds{enableTime};
    Switch(false);
    co_await engine::NextFrame{};
  }
}

void ImmortalShieldObject::Switch(bool isOn) {
  shieldCollider->SetEnabled(isOn);
  rotatableObject->SetActive(isOn);
  playerHealthController->SetImmortalityState(isOn);
}

}  // namespace Scripts
