#include "hero/melee/weapon_swing.h"

#include "engine/assets/fields.h"
#include "engine/models/model.h"
#include "engine/time/time.h"

namespace Scripts {

void WeaponSwing::Describe(engine::Fields& fields) {
  fields.Required("drawnWeapon", drawnWeapon);
  fields("arc", arc);
  fields("seconds", seconds);
}

void WeaponSwing::Play(engine::Model& weapon) {
  StopAllRoutines();
  StartRoutine(Sweep(weapon));
}

engine::Routine WeaponSwing::Sweep(engine::Ref<engine::Model> weapon) {
  drawnWeapon->SetSource(weapon->Source());
  drawnWeapon->SetEnabled(true);
  weapon->SetEnabled(false);
  for (float time = 0; time < seconds; time += engine::Time::Delta()) {
    // smoothstep runs from 0 to 1, so an arc of 180 goes from -90 to 90 degrees, slowest at both
    // ends.
    Owner().SetLocalRotation(engine::FromYaw(arc * (glm::smoothstep(0.0f, seconds, time) - 0.5f)));
    co_await engine::NextFrame{};
  }
  drawnWeapon->SetEnabled(false);
  weapon->SetEnabled(true);
}

}  // namespace Scripts
