#pragma once

#include <vector>

#include "engine/pathfinding/path_requester.h"
#include "world/enemies/movements/enemy_movement.h"

namespace Scripts {

/// A movement that asks the room's grid for its paths.
class GroundMovement : public EnemyMovement {
 public:
  const std::vector<engine::Vec3>& CurrentPath() const { return currentPath; }

 protected:
  void OnCreate() override;

  // Each holds `canMove` down until its path has come; a request that fails leaves it so.
  void RequestPathToTarget();
  /// A stroll of about five units. Every one of `pointsCount` lets it be a tenth of a unit longer.
  void GetRandomPath(int pointsCount = 4);
  void GetVariedRandomPath();

  /// One frame along the path. A waypoint within `reach` is dropped, and that is all for the frame.
  void FollowPath(float reach);
  /// Turns gradually towards a waypoint and steers.
  virtual void WalkTo(const engine::Vec3& waypoint);

  bool canMove = false;
  std::vector<engine::Vec3> currentPath;

 private:
  engine::Routine GeneratePath(engine::Vec3 targetPosition);
  void OnPathComplete(const engine::Path& path);

  engine::Ref<engine::PathRequester> seeker;
  engine::Vec3 direction;
};

}  // namespace Scripts
