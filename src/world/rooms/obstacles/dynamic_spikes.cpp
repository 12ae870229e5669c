/*
 * Moves the spikes through an endless cycle and hurts the hero on entering their collider. The
 * routine started by OnStart drives both the model's height and the collider, so the spikes can
 * hurt only while that collider is enabled.
 */
#include "world/rooms/obstacles/dynamic_spikes.h"

#include "engine/assets/fields.h"
#include "engine/time/time.h"
#include "world/rooms/hero_contact.h"

namespace Scripts {

void DynamicSpikes::Describe(engine::Fields& fields) {
  fields("showHideTime", showHideTime);
  fields.Required("spikesModel", spikesModel);
  fields("damageToDeal", damageToDeal);
  fields("startSpikesPosition", startSpikesPosition);
  fields("endSpikesPosition", endSpikesPosition);
}

void DynamicSpikes::OnTriggerEnter(engine::Collider& other) {
  HurtByShare(other, damageToDeal, DamageSourceType::EnemyMelee);
}

engine::Routine DynamicSpikes::RiseAndSink() {
  const engine::Ref<engine::Collider> damageArea = Owner().Require<engine::Collider>();
  while (true) {
    co_await engine::Seconds{showHideTime};
    while (spikesModel->LocalPosition().y > endSpikesPosition.y) {
      // Sinks one unit a second: from 0 to -1 with a showHideTime of 2, a cycle lasts about 2 + 1
      // + 2 seconds.
      SetHeight(spikesModel->LocalPosition().y - engine::Time::Delta());
      co_await engine::NextFrame{};
    }
    // Comes after the sinking, so spikes on their way down still hurt.
    damageArea->SetEnabled(false);
    co_await engine::Seconds{showHideTime};
    // Setting the height outright also clears the last sinking step's overshoot.
    SetHeight(startSpikesPosition.y);
    damageArea->SetEnabled(true);
  }
}

void DynamicSpikes::SetHeight(float y) const {
  const engine::Vec3 place = spikesModel->LocalPosition();
  spikesModel->SetLocalPosition({place.x, y, place.z});
}

}  // namespace Scripts
