/*
 * Remembers the threats of the last look and foresees where they will be. `Look` replaces the list
 * and gets each velocity from how far a collider moved since the previous look, so a threat seen
 * for the first time counts as standing still. `Danger` plays the next steps of a run against
 * those straight courses, while `Crowding` weighs present distances alone.
 */
#include "playtest/player/lookout.h"

#include <algorithm>

#include "world/enemies/enemy_controller.h"

namespace playtest {
namespace {

constexpr int kForesightSteps = 10;
constexpr float kStepSeconds = 0.05f;
constexpr float kShotBerth = 0.15f;
constexpr int kOverlooksOneIn = 7;
constexpr float kEnemyBerth = 0.45f;
/// Whatever seems faster than this has jumped, and is not expected to go on.
constexpr float kFastest = 30;

}  // namespace

void Lookout::Look(float seconds) {
  const std::vector<Threat> before = std::exchange(threats, {});
  for (engine::Collider* collider :
       CollidersOn(engine::LayerMask::Of({"Enemy", "FlyingEnemy", "EnemyBullet", "Hazard"}))) {
    const bool isEnemy = collider->Owner().GetInParents<Scripts::EnemyController>() != nullptr;
    Threat threat{collider, Footprint::Of(*collider), {}, isEnemy ? kEnemyBerth : kShotBerth};
    const auto known = std::ranges::find(before, threat.collider, &Threat::collider);
    if (known != before.end()) {
      const engine::Vec2 velocity = (threat.footprint.center - known->footprint.center) / seconds;
      if (glm::length(velocity) < kFastest) threat.velocity = velocity;
      // Carried over, or a shot that was missed would be noticed at the next look.
      threat.isOverlooked = known->isOverlooked;
    } else if (collider->Owner().Layer() == engine::Layers::Index("EnemyBullet")) {
      threat.isOverlooked = ++shotsSeen % kOverlooksOneIn == 0;
    }
    threats.push_back(threat);
  }
}

float Lookout::Danger(Spot start, engine::Vec2 velocity, float length, const FloorMap& floor) const {
  float danger = 0;
  Spot hero = start;
  for (int step = 1; step <= kForesightSteps; ++step) {
    const Spot next = hero + velocity * kStepSeconds;
    // A hero who is blocked or has gone far enough waits there while the threats move on.
    if (floor.IsFree(next) && glm::distance(start, next) <= length) hero = next;
    const float urgency = 1 - float(step - 1) / (2 * kForesightSteps);
    for (const Threat& threat : threats) {
      if (threat.isOverlooked) continue;
      // Spikes that lie still are the floor map's business.
      if (threat.velocity == engine::Vec2{} && floor.IsSpiked(threat.footprint.center) && threat.berth == kShotBerth) {
        continue;
      }
      // Moving the hero back by the threat's path gives the same gap as moving the footprint
      // forward.
      const float gap = threat.footprint.DistanceTo(hero - threat.velocity * (float(step) * kStepSeconds));
      // For a shot the share falls from 1 at a gap of 0 to nothing at 0.5, so a gap of 0.25 adds
      // half the urgency.
      danger += urgency * std::max(0.0f, 1 - gap / (FloorMap::kHeroRadius + threat.berth));
    }
  }
  return danger;
}

float Lookout::Crowding(Spot spot) const {
  float crowding = 0;
  for (const Threat& threat : threats)
    crowding += threat.berth / (1 + std::max(0.0f, threat.footprint.DistanceTo(spot)));
  return crowding;
}

}  // namespace playtest
