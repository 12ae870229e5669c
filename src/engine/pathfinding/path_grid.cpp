/*
 * Keeps a grid of walkable and blocked nodes and finds ways across it. Scan must run before any
 * search, as it fills the nodes from the physics world. Both searches start at the walkable node
 * nearest to the given point and flood outwards from there by walking cost, each with its own test
 * for when to stop. Trace then follows the flood back from the chosen node to make the waypoints.
 */
#include "engine/pathfinding/path_grid.h"

#include <algorithm>
#include <limits>
#include <queue>

#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/state.h"

namespace engine {
namespace {

constexpr int kNone = -1;
constexpr float kCostPerUnit = 1000;

float FlatDistance(const Vec3& a, const Vec3& b) { return glm::length(Vec2{a.x - b.x, a.z - b.z}); }

}  // namespace

/// The shortest ways from one node.
struct PathGrid::Flood {
  /// The nodes that were reached, the nearest first.
  std::vector<int> reached;
  // By node index; the largest int marks a node to which no way has been found.
  std::vector<int> cost;
  // The node before each on its shortest way, or kNone for the start, where Trace ends.
  std::vector<int> cameFrom;
};

PathGrid& PathGrid::Active() { return *State<Ref<PathGrid>>(); }

void PathGrid::SetDimensions(int newWidth, int newDepth, float newNodeSize) {
  width = newWidth;
  depth = newDepth;
  nodeSize = newNodeSize;
}

void PathGrid::Scan() {
  Physics::SyncPoses();
  nodes.clear();
  // Searches turn indices into rows and columns with this copy, so new dimensions cannot upset the
  // old nodes before the next scan.
  scannedWidth = width;
  // Half the span back from the centre: with size 1, a width of 3 puts columns at -1, 0 and 1, and
  // a width of 4 puts them from -1.5 to 1.5.
  const Vec3 first = Owner().Position() - Vec3{width - 1, 0, depth - 1} * (nodeSize / 2);
  for (int row = 0; row < depth; ++row) {
    for (int column = 0; column < width; ++column) {
      const Vec3 position = first + Vec3{column, 0, row} * nodeSize;
      nodes.push_back({position, Physics::OverlapBox(position, {clearance, 1, clearance}, obstacles).empty()});
    }
  }
}

int PathGrid::NearestWalkable(const Vec3& point) const {
  int nearest = kNone;
  float least = std::numeric_limits<float>::max();
  for (int node = 0; node < int(nodes.size()); ++node) {
    const float distance = FlatDistance(nodes[node].position, point);
    // Of nodes equally near, the first stays. With no walkable node the result is kNone.
    if (!nodes[node].isWalkable || distance >= least) continue;
    nearest = node;
    least = distance;
  }
  return nearest;
}

// A room has a few hundred nodes, so one plain flood serves both kinds of request.
template <class IsDone>
PathGrid::Flood PathGrid::FloodFrom(int start, IsDone isDone) const {
  Flood flood{{}, std::vector(nodes.size(), std::numeric_limits<int>::max()), std::vector(nodes.size(), kNone)};
  const auto isOpen = [&](int column, int row) {
    const int node = row * scannedWidth + column;
    // The column needs its own test, since column -1 would otherwise be the last node of the row
    // before. The bounds come before the access to the node.
    return column >= 0 && column < scannedWidth && row >= 0 && node < int(nodes.size()) && nodes[node].isWalkable;
  };
  using Step = std::pair<int, int>;
  std::priority_queue<Step, std::vector<Step>, std::greater<>> frontier;
  frontier.emplace(flood.cost[start] = 0, start);
  while (!frontier.empty()) {
    const auto [cost, node] = frontier.top();
    frontier.pop();
    // A node is queued again whenever a cheaper way to it turns up; its older, dearer entries are
    // dropped here.
    if (cost > flood.cost[node]) continue;
    // Added before the test, so the node that ends the flood is among those reached.
    flood.reached.push_back(node);
    if (isDone(node, cost)) break;

    const int column = node % scannedWidth;
    const int row = node / scannedWidth;
    for (int nextRow = row - 1; nextRow <= row + 1; ++nextRow) {
      for (int nextColumn = column - 1; nextColumn <= column + 1; ++nextColumn) {
        // A diagonal step cuts no corner.
        if (!isOpen(nextColumn, nextRow) || !isOpen(nextColumn, row) || !isOpen(column, nextRow)) continue;
        const int next = nextRow * scannedWidth + nextColumn;
        // With nodes 1 apart, a straight step costs 1000 and a diagonal one 1414, the fraction
        // being cut off.
        const int nextCost = cost + int(FlatDistance(nodes[node].position, nodes[next].position) * kCostPerUnit);
        // Also drops the node itself, which the loops visit among its neighbours at no gain.
        if (nextCost >= flood.cost[next]) continue;
        flood.cameFrom[next] = node;
        frontier.emplace(flood.cost[next] = nextCost, next);
      }
    }
  }
  return flood;
}

std::vector<Vec3> PathGrid::Trace(const Flood& flood, const Vec3& start, int end) const {
  std::vector<Vec3> waypoints;
  for (int node = end; node != kNone; node = flood.cameFrom[node]) waypoints.push_back(nodes[node].position);
  // The way was followed backwards, so the last entry is the first node, and the exact start takes
  // its place.
  waypoints.back() = start;
  std::ranges::reverse(waypoints);
  return waypoints;
}

std::vector<Vec3> PathGrid::FindPath(const Vec3& start, const Vec3& target) const {
  const int first = NearestWalkable(start);
  if (first == kNone) return {};
  const int goal = NearestWalkable(target);
  // A goal that cannot be reached never ends the flood, which then covers all that can be, and the
  // reached node nearest to the target serves instead.
  const Flood flood = FloodFrom(first, [&](int node, int) { return node == goal; });
  const int end =
      std::ranges::min(flood.reached, {}, [&](int node) { return FlatDistance(nodes[node].position, target); });

  // The last waypoint is the point of its node's square that is nearest to the target.
  std::vector<Vec3> waypoints = Trace(flood, start, end);
  // The point added below replaces the centre of the last node. When the walk ends in its first
  // node, the only waypoint is the start and stays.
  if (end != first) waypoints.pop_back();
  const Vec3 reach{nodeSize / 2, 0, nodeSize / 2};
  // For a node at x = 2 and size 1, a target at 2.3 is kept and one at 5 becomes 2.5. The height
  // is the node's.
  waypoints.push_back(glm::clamp(target, nodes[end].position - reach, nodes[end].position + reach));
  return waypoints;
}

std::vector<Vec3> PathGrid::FindRandomPath(const Vec3& start, int length, int spread) const {
  const int first = NearestWalkable(start);
  if (first == kNone) return {};
  // Nodes come in order of cost, so the first one beyond the limit is also the last one needed.
  const Flood flood = FloodFrom(first, [&](int, int cost) { return cost > length + spread; });
  const auto isNear = [&](int node) { return flood.cost[node] < length; };
  // As the nodes are sorted by cost, this is also the index of the first one far enough away. For
  // length 2000 and spread 1000, costs of 0, 1000, 2000, 3000 and 4000 give 2, with last at 4.
  const int nearCount = int(std::ranges::count_if(flood.reached, isNear));
  const int last = int(flood.reached.size()) - 1;
  // The last node reached lies beyond the spread, or is the farthest of all: it serves when no other does.
  return Trace(flood, start, flood.reached[Random::Range(std::min(nearCount, last), last)]);
}

void PathGrid::Describe(Fields& fields) {
  fields("obstacles", obstacles);
  fields("clearance", clearance);
}

// The grid enabled last becomes the active one. It has no nodes until Scan, and searches return no
// waypoints until then.
void PathGrid::OnEnable() { State<Ref<PathGrid>>() = this; }

}  // namespace engine
