#include "playtest/player/fighter.h"

#include <numbers>

#include "engine/physics/physics.h"
#include "hero/controller/player_controller.h"
#include "hero/run/player_level_manager.h"
#include "world/enemies/enemy_manager.h"
#include "world/rooms/figures/npc_behaviour.h"
#include "world/rooms/shell/move_next_level.h"

namespace playtest {
namespace {

using engine::Vec2;
using Scripts::PlayerLevelManager;

/// It takes two looks to judge a shot's course, so the player reacts in about a quarter of a second.
constexpr int kFramesBetweenLooks = 11;
constexpr float kFrameSeconds = 1.0f / 60;
/// When nothing has been hit for this long the player tries another place, whatever the line of fire seems.
constexpr int kPatienceFrames = 240;
constexpr float kRepositionLength = 2;
/// The figure that follows a boss takes a moment to appear.
constexpr int kFramesToSettle = 30;

constexpr int kEscapeWays = 16;
constexpr float kEscapeLength = 1.8f;
constexpr float kHarmless = 0.05f;
constexpr float kWaypointReach = 0.3f;
constexpr float kBulletWidth = 0.13f;
constexpr float kBulletHeight = 0.6f;

// What counts against a way of escape, beside its danger.
constexpr float kCrowdingCost = 0.5f;
constexpr float kBlockedCost = 0.3f;
constexpr float kSpikeCost = 1.5f;
constexpr float kOutwardCost = 0.01f;
constexpr float kTurnCost = 0.05f;

/// Whether a lane that reaches so far to each side is free of blocks.
bool HasClearShot(Spot from, Spot enemy, float halfWidth) {
  const engine::Vec3 line{enemy.x - from.x, 0, enemy.y - from.y};
  const engine::Vec3 side = glm::cross(engine::Normalized(line), engine::kUp) * halfWidth;
  const engine::Vec3 muzzle{from.x, kBulletHeight, from.y};
  const auto blocks = engine::LayerMask::Of({"Obstacle"});
  return !engine::Physics::Raycast(muzzle + side, line, glm::length(line), blocks) &&
         !engine::Physics::Raycast(muzzle - side, line, glm::length(line), blocks);
}

/// The room's figure while it has something to offer, and then the open door.
std::optional<Spot> PlaceToVisit() {
  std::optional<Spot> door;
  for (const engine::Collider* collider : CollidersOn(engine::LayerMask::Of({"Pickup"}))) {
    if (collider->Owner().Get<Scripts::NpcBehaviour>()) return Footprint::Of(*collider).center;
    if (collider->Owner().Get<Scripts::MoveNextLevel>()) door = Footprint::Of(*collider).center;
  }
  return door;
}

}  // namespace

Vec2 Fighter::Decide(const Scripts::PlayerController& hero) {
  if (frame++ % kFramesBetweenLooks == 0) Think(hero);
  return evasion ? *evasion : AlongRoute(SpotOf(hero.CurrentPosition()));
}

void Fighter::Think(const Scripts::PlayerController& hero) {
  const Spot position = SpotOf(hero.CurrentPosition());
  const float damage = PlayerLevelManager::RangeDamageDealt() + PlayerLevelManager::MeleeDamageDealt() +
                       PlayerLevelManager::UltDamageDealt();
  if (damage != std::exchange(damageSeen, damage)) lastProgressFrame = frame;
  Scripts::EnemyManager::IsAnyEnemy() ? PlanFight(hero) : PlanExit(position);

  if (!dodges) return;
  lookout.Look(kFramesBetweenLooks * kFrameSeconds);
  const Vec2 way = AlongRoute(position);
  const bool standsOnSpikes = way == Vec2{} && floor.IsSpiked(position);
  const float walkLeft = route.empty() ? 0 : glm::distance(position, route.front());
  // A player who is getting nowhere takes the risk.
  const bool isWary = !isRepositioning || route.empty();
  if (standsOnSpikes || (isWary && lookout.Danger(position, way * hero.MoveSpeed(), walkLeft, floor) > kHarmless)) {
    evasion = SafestWay(position, hero.MoveSpeed());
  } else {
    evasion.reset();
  }
}

void Fighter::PlanFight(const Scripts::PlayerController& hero) {
  const Spot position = SpotOf(hero.CurrentPosition());
  const engine::Object* target = hero.SelectedEnemy();
  const bool hasShot = target && HasClearShot(position, SpotOf(target->Position()), kBulletWidth);
  if (hasShot && !isRepositioning) route.clear();

  isRepositioning = frame - lastProgressFrame > kPatienceFrames || (isRepositioning && IsOnRoute(position));
  if (isRepositioning) lastProgressFrame = frame;
  if (IsOnRoute(position) || (hasShot && !isRepositioning)) return;

  // An enemy that appeared after the hero had stopped becomes a target only once the hero moves.
  if (!target) target = Scripts::EnemyManager::NearestEnemy(hero.CurrentPosition());
  if (!target) return;
  const Spot enemy = SpotOf(target->Position());
  const float leastWalk = isRepositioning ? kRepositionLength : 2 * kWaypointReach;
  route = floor.Route(position, enemy, [&](Spot spot) {
    return glm::distance(spot, position) > leastWalk && HasClearShot(spot, enemy, kBulletWidth + kWaypointReach / 2);
  });
}

void Fighter::PlanExit(Spot position) {
  if (frame - lastProgressFrame < kFramesToSettle) return route.clear();
  const std::optional<Spot> place = PlaceToVisit();
  if (place == std::exchange(visiting, place) && IsOnRoute(position)) return;
  route.clear();
  if (!place) return;
  route = floor.Route(position, *place, [&](Spot spot) { return glm::distance(spot, *place) < kWaypointReach; });
  // The exit lies in the wall, beyond the last place to stand on.
  route.insert(route.begin(), *place);
}

bool Fighter::IsOnRoute(Spot position) const {
  return !route.empty() && glm::distance(route.back(), position) < 3 * kWaypointReach;
}

Vec2 Fighter::AlongRoute(Spot position) {
  while (!route.empty() && glm::distance(route.back(), position) < kWaypointReach) route.pop_back();
  return route.empty() ? Vec2{} : engine::Normalized(route.back() - position);
}

Vec2 Fighter::SafestWay(Spot position, float speed) const {
  const auto costOf = [&](Vec2 way) {
    const Spot midway = position + way * (kEscapeLength / 2);
    const Spot end = position + way * kEscapeLength;
    return lookout.Danger(position, way * speed, speed, floor) + kCrowdingCost * lookout.Crowding(end) +
           kBlockedCost * float(!floor.IsFree(midway) + !floor.IsFree(end)) +
           kSpikeCost * float(floor.IsSpiked(midway) + floor.IsSpiked(end)) + kOutwardCost * glm::length(end) -
           kTurnCost * glm::dot(way, evasion.value_or(Vec2{}));
  };

  Vec2 safest{};
  float lowest = costOf(safest);
  for (int index = 0; index < kEscapeWays; ++index) {
    const float angle = 2 * std::numbers::pi_v<float> * float(index) / kEscapeWays;
    const Vec2 way{std::sin(angle), std::cos(angle)};
    if (const float cost = costOf(way); cost < lowest) std::tie(safest, lowest) = std::pair{way, cost};
  }
  return safest;
}

}  // namespace playtest
