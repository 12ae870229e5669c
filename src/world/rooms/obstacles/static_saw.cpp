/*
 * Cuts the hero on entry and again after each report that he is still inside. Every such report
 * starts its own routine, so delayed cuts overlap and one may land after he has left.
 */
#include "world/rooms/obstacles/static_saw.h"

#include "engine/assets/fields.h"
#include "world/rooms/hero_contact.h"

namespace Scripts {
namespace {

constexpr float kLateCutDelay = 0.2f;

}  // namespace

void StaticSaw::Describe(engine::Fields& fields) { fields("damageToDeal", damageToDeal); }

void StaticSaw::OnTriggerStay(engine::Collider& other) { StartRoutine(CutLater(other)); }

void StaticSaw::Cut(const engine::Collider& other) const {
  HurtByShare(other, damageToDeal, DamageSourceType::ObstaclesDamage);
}

engine::Routine StaticSaw::CutLater(engine::Ref<engine::Collider> other) {
  co_await engine::Seconds{kLateCutDelay};
  // The collider may be gone after the wait, so the reference is tested again.
  if (other) Cut(*other);
}

}  // namespace Scripts
