/*
 * Hurts the hero at intervals while he stands in the trigger, using a countdown that leaving
 * resets.
 */
#include "world/rooms/obstacles/static_spikes.h"

#include "engine/assets/fields.h"
#include "engine/time/time.h"
#include "world/rooms/hero_contact.h"

namespace Scripts {
namespace {

constexpr float kPauseBetweenHits = 0.2f;

}  // namespace

void StaticSpikes::Describe(engine::Fields& fields) { fields("damageToDeal", damageToDeal); }

void StaticSpikes::OnTriggerStay(engine::Collider& other) {
  if (currentTime > 0) {
    // With steps of 0.06 seconds, 0.2 runs down to -0.04 in four reports, and the fifth hurts.
    currentTime -= engine::Time::Delta();
    return;
  }
  currentTime = kPauseBetweenHits;
  HurtByShare(other, damageToDeal, DamageSourceType::ObstaclesDamage);
}

}  // namespace Scripts
