/*
 * Turns the marker about the vertical axis, with a step scaled by the frame time to keep its speed
 * independent of the frame rate.
 */
#include "hero/aim/aim_rotator.h"

#include "engine/assets/fields.h"
#include "engine/time/time.h"

namespace Scripts {

void AimRotator::Describe(engine::Fields& fields) {
  fields("rotateSpeed", rotateSpeed);
  fields.Required("aimObject", aimObject);
}

void AimRotator::OnFrame() {
  aimObject->SetLocalEulerAngles(aimObject->LocalEulerAngles() + engine::kUp * rotateSpeed * engine::Time::Delta());
}

}  // namespace Scripts
