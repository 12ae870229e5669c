/*
 * Runs a turret through a repeating cycle of waiting, firing, pausing and turning. Each physics
 * step takes one branch of OnPhysicsStep, chosen by the two timers, shootWasMade and the angle
 * left to turn. Both angles start equal, so the first cycle begins with the wait for a shot.
 */
#include "world/rooms/obstacles/dynamic_turret.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/time/time.h"

namespace Scripts {

void DynamicTurret::Describe(engine::Fields& fields) {
  Turret::Describe(fields);
  fields.Required("rotatingObject", rotatingObject);
  fields("delayBeforeChangeAngle", delayBeforeChangeAngle);
  fields("rotateSpeed", rotateSpeed);
}

void DynamicTurret::OnStart() {
  rotateDirection = engine::Random::Range(-1, 1) < 0 ? -1 : 1;
  // Direction -1 with 3 quarter turns starts at -270 degrees; the angles are never wrapped, so
  // their difference is the turn still to make.
  currentAngle = nextAngle = rotateDirection * kQuarterTurn * float(DrawQuarterTurns());
  rotatingObject->SetLocalRotation(rotatingObject->LocalRotation() * engine::FromYaw(currentAngle));
  Turret::OnStart();
}

void DynamicTurret::OnPhysicsStep() {
  const float step = engine::Time::Delta();
  const float remaining = glm::abs(nextAngle - currentAngle);
  if (currentShootDelayTime < shootDelay) {
    currentShootDelayTime += step;
  } else if (!shootWasMade) {
    Shoot();
    shootWasMade = true;
    nextAngle += rotateDirection * kQuarterTurn;
  } else if (currentDelayBeforeChangeAngle < delayBeforeChangeAngle) {
    currentDelayBeforeChangeAngle += step;
  } else if (remaining > 1) {
    // The cap matters because the direction never reverses: a step past nextAngle would make the
    // remaining angle grow again. At 90 degrees a second and steps of 0.02 seconds, each step
    // turns 1.8 degrees.
    currentAngle += rotateDirection * std::min(rotateSpeed * step, remaining);
    rotatingObject->SetRotation(engine::FromYaw(currentAngle));
  } else {
    // The last degree or less is snapped, so no error builds up over many turns.
    currentAngle = nextAngle;
    rotatingObject->SetRotation(engine::FromYaw(currentAngle));
    currentShootDelayTime = currentDelayBeforeChangeAngle = 0;
    shootWasMade = false;
  }
}

}  // namespace Scripts
