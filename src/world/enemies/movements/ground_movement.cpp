/*
 * Fetches paths from the seeker and walks them. A request lowers `canMove`, and OnPathComplete
 * stores the waypoints and raises it again, so derived loops check the flag before they read
 * `currentPath`. FollowPath then takes one step each time it is called.
 */
#include "world/enemies/movements/ground_movement.h"

#include "engine/math/random.h"
#include "framework/br_debug.h"

namespace Scripts {
namespace {

// In thousandths of a unit.
constexpr int kSearchLength = 5000;
constexpr int kSpreadPerPoint = 100;

}  // namespace

void GroundMovement::OnCreate() {
  EnemyMovement::OnCreate();
  seeker = Owner().Get<engine::PathRequester>();
  if (!seeker) Brimsel::BrDebug::LogError(fmt::format("There is No PATH_REQUESTER Component on '{}'", Owner().Name()));
}

void GroundMovement::RequestPathToTarget() {
  canMove = false;
  if (seeker) StartRoutine(GeneratePath(TargetPosition()));
}

// The target is fixed when the path is asked for, but the enemy's own position is read only once
// the seeker is idle, so the path begins where it stands by then.
engine::Routine GroundMovement::GeneratePath(engine::Vec3 targetPosition) {
  while (!seeker->IsIdle()) co_await engine::NextFrame{};
  seeker->RequestPath(ObjectPosition(), targetPosition, {this, &GroundMovement::OnPathComplete});
}

void GroundMovement::GetRandomPath(int pointsCount) {
  canMove = false;
  if (!seeker) return;
  seeker->RequestRandomPath(ObjectPosition(), kSearchLength, pointsCount * kSpreadPerPoint,
                            {this, &GroundMovement::OnPathComplete});
}

void GroundMovement::GetVariedRandomPath() { GetRandomPath(engine::Random::Range(4, 7)); }

void GroundMovement::OnPathComplete(const engine::Path& path) {
  if (path.hasError) return;
  canMove = true;
  currentPath = path.waypoints;
}

void GroundMovement::FollowPath(float reach) {
  // The caller must make sure of two points. Dropping the first moves the waypoint just reached to
  // index 0 and the next one to index 1.
  if (glm::distance(ObjectPosition(), currentPath[1]) <= reach) {
    currentPath.erase(currentPath.begin());
  } else {
    WalkTo(currentPath[1]);
  }
}

void GroundMovement::WalkTo(const engine::Vec3& waypoint) {
  // Only a share of the gap is closed each time: a product of 0.1 takes a tenth of it. `direction`
  // outlives the path, so a new path bends the walk instead of snapping it round.
  direction = engine::Lerp(direction, WayTo(waypoint), controller->RotateSpeed() * LocalTime());
  ObjectTransform().SetRotation(Facing(direction));
  Steer(direction);
}

}  // namespace Scripts
