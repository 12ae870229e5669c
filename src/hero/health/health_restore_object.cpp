/*
 * Flies a heart to the hero and turns the contact into a heal event. SetHealthValue supplies the
 * amount and the target, OnEnable starts the Collect routine, and the trigger callback, not the
 * end of the flight, publishes the heal and switches the object off. OnFrame spins rotateObject
 * independently of the flight.
 */
#include "hero/health/health_restore_object.h"

#include "core/events/pub_sub_manager.h"
#include "core/tags.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/trail.h"
#include "engine/time/time.h"
#include "hero/health/health_events.h"

namespace Scripts {
namespace {

constexpr float kWaitSeconds = 0.5f;
constexpr float kFlightSpeed = 20;
constexpr float kArrivalDistance = 0.01f;

}  // namespace

void HealthRestoreObject::Describe(engine::Fields& fields) {
  fields.Required("rotateObject", rotateObject);
  fields("rotateSpeed", rotateSpeed);
  fields.Required("trail", trail);
}

void HealthRestoreObject::SetHealthValue(float value, engine::Object& hero) {
  healthRestoreValue = value;
  playerTransform = hero;
}

void HealthRestoreObject::OnEnable() {
  trail->SetEmitting(false);
  StartRoutine(Collect());
}

void HealthRestoreObject::OnFrame() {
  rotateObject->SetLocalRotation(engine::FromYaw(rotateSpeed * engine::Time::Delta()) * rotateObject->LocalRotation());
}

engine::Routine HealthRestoreObject::Collect() {
  co_await engine::Seconds{kWaitSeconds};
  trail->SetEmitting(true);
  Owner().Require<engine::Collider>().SetEnabled(true);
  // The goal is read anew in each frame, so the heart follows a moving hero. An empty target ends
  // the flight.
  while (playerTransform) {
    const engine::Vec3 goal = playerTransform->Position();
    // At 60 frames a second one step is 20 / 60, about 0.33 units.
    Owner().SetPosition(engine::MoveTowards(Owner().Position(), goal, kFlightSpeed * engine::Time::Delta()));
    if (glm::distance(Owner().Position(), goal) <= kArrivalDistance) break;
    co_await engine::NextFrame{};
  }
}

void HealthRestoreObject::OnTriggerEnter(engine::Collider& other) {
  if (!other.HasTag(Tags::Player)) return;
  PubSubManager::Publish(HealPlayerEvent{healthRestoreValue, false});
  Owner().SetActive(false);
}

}  // namespace Scripts
