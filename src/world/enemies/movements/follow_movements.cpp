/*
 * Chases the target frame by frame: the walker runs two loops side by side, UpdatePath to ask for
 * a new path and MoveLoop to walk the last one that came, while the flier needs one loop and no
 * path.
 */
#include "world/enemies/movements/follow_movements.h"

namespace Scripts {
namespace {

constexpr float kReplanInterval = 0.2f;
constexpr float kWaypointReach = 0.25f;

}  // namespace

void FollowMovement::MoveOn() {
  canMove = false;
  SetAnimation();
  StartLoop("MoveLoop", MoveLoop());
  StartLoop("UpdatePath", UpdatePath());
}

engine::Routine FollowMovement::MoveLoop() {
  while (true) {
    // The walker heads for the second point of the path, so a path of one point leaves nothing to
    // walk to.
    if (canMove && currentPath.size() >= 2) FollowPath(kWaypointReach);
    co_await engine::NextFrame{};
  }
}

engine::Routine FollowMovement::UpdatePath() {
  while (true) {
    co_await engine::Seconds{kReplanInterval};
    RequestPathToTarget();
  }
}

void FollowFlyMovement::MoveOn() {
  SetAnimation();
  StartLoop("MoveLoop", MoveLoop());
}

engine::Routine FollowFlyMovement::MoveLoop() {
  while (true) {
    HeadFor(TargetPosition());
    co_await engine::NextFrame{};
  }
}

}  // namespace Scripts
