/*
 * Turns the colliders of a room into a grid of cells and searches it for walks. The constructor
 * stamps spikes and solids through `Mark`, each grown by the hero's radius, so that the hero can
 * then be treated as a point. `Route` runs an A* search over those cells, and `CellAt` and
 * `SpotAt` translate between places and cells for both.
 */
#include "playtest/player/floor_map.h"

#include <algorithm>
#include <limits>
#include <queue>

#include "engine/physics/physics.h"
#include "world/enemies/enemy_controller.h"

namespace playtest {
namespace {

using Cell = glm::ivec2;

constexpr float kCellSize = 0.25f;
/// The map's middle cell lies on the room's middle.
constexpr Cell kMiddle{32, 100};
constexpr Cell kSize = kMiddle * 2 + 1;
/// A step on spikes is as bad as this many on open floor.
constexpr float kSpikeCost = 12;
constexpr Cell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// A place beyond the grid counts as the nearest edge cell, so the index stays in range. (1.1,
// -0.4) is rounded to (4, -2) steps and gives cell (36, 98), whose middle is (1, -0.5).
Cell CellAt(Spot spot) { return glm::clamp(Cell(glm::round(spot / kCellSize)) + kMiddle, Cell(0), kSize - 1); }
Spot SpotAt(Cell cell) { return Spot(cell - kMiddle) * kCellSize; }
int IndexOf(Cell cell) { return cell.y * kSize.x + cell.x; }
Cell CellOf(int index) { return {index % kSize.x, index / kSize.x}; }

}  // namespace

FloorMap::FloorMap() : cells(kSize.x * kSize.y, Ground::Open) {
  for (const engine::Collider* hazard : CollidersOn(engine::LayerMask::Of({"Hazard"}))) {
    if (!hazard->Owner().GetInParents<Scripts::EnemyController>()) Mark(Footprint::Of(*hazard), Ground::Spiked);
  }
  const int heroLayer = engine::Layers::Index("Player");
  // Solids come after spikes because `Mark` overwrites: a cell near both must end up blocked.
  for (const engine::Collider* solid : CollidersOn(engine::LayerMask::Of({"Obstacle", "Water", "Wall"}))) {
    if (!solid->IsTrigger() && engine::Physics::LayersTouch(heroLayer, solid->Owner().Layer())) {
      Mark(Footprint::Of(*solid), Ground::Blocked);
    }
  }
}

void FloorMap::Mark(const Footprint& footprint, Ground ground) {
  const engine::Vec2 reach = footprint.halfSize + footprint.radius + kHeroRadius;
  const Cell first = CellAt(footprint.center - reach);
  const Cell last = CellAt(footprint.center + reach);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      if (footprint.DistanceTo(SpotAt({x, y})) < kHeroRadius) cells[IndexOf({x, y})] = ground;
    }
  }
}

FloorMap::Ground FloorMap::GroundAt(Spot spot) const { return cells[IndexOf(CellAt(spot))]; }

std::vector<Spot> FloorMap::Route(Spot start, Spot goal, const std::function<bool(Spot)>& willDo) const {
  const auto distanceLeft = [&](int index) { return glm::distance(SpotAt(CellOf(index)), goal); };
  const int first = IndexOf(CellAt(start));
  std::vector<float> cost(cells.size(), std::numeric_limits<float>::max());
  std::vector<int> cameFrom(cells.size(), -1);
  using Candidate = std::pair<float, int>;
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
  cost[first] = 0;
  open.emplace(distanceLeft(first), first);

  int nearest = first;
  while (!open.empty()) {
    const auto [estimate, index] = open.top();
    open.pop();
    // A cell is queued anew when a cheaper way to it turns up; the older entry then has too high
    // an estimate and is dropped here.
    if (estimate > cost[index] + distanceLeft(index)) continue;
    // Spikes may be crossed, but they do not count as a place that will do.
    const bool isFound = cells[index] == Ground::Open && willDo(SpotAt(CellOf(index)));
    if (isFound || distanceLeft(index) < distanceLeft(nearest)) nearest = index;
    if (isFound) break;

    for (const Cell& step : kSteps) {
      const int next = IndexOf(glm::clamp(CellOf(index) + step, Cell(0), kSize - 1));
      const float length = glm::length(Spot(step)) * kCellSize * (cells[next] == Ground::Spiked ? kSpikeCost : 1);
      if (cells[next] == Ground::Blocked || cost[index] + length >= cost[next]) continue;
      cost[next] = cost[index] + length;
      cameFrom[next] = index;
      open.emplace(cost[next] + distanceLeft(next), next);
    }
  }

  std::vector<Spot> route;
  // Walks back from the end, so the first step lands at the back, where it can be popped cheaply.
  // The start cell is left out, and the route is empty when the start itself is the best place.
  for (int index = nearest; index != first; index = cameFrom[index]) route.push_back(SpotAt(CellOf(index)));
  return route;
}

}  // namespace playtest
