/*
 * Looks a path up on the active grid at once, but hands it over a frame later through a routine,
 * whose handle is what a newer request stops.
 */
#include "engine/pathfinding/path_requester.h"

#include "engine/pathfinding/path_grid.h"

namespace engine {

void PathRequester::RequestPath(const Vec3& start, const Vec3& target, Listener<const Path&> onComplete) {
  Answer(PathGrid::Active().FindPath(start, target), std::move(onComplete));
}

void PathRequester::RequestRandomPath(const Vec3& start, int length, int spread, Listener<const Path&> onComplete) {
  Answer(PathGrid::Active().FindRandomPath(start, length, spread), std::move(onComplete));
}

void PathRequester::Answer(std::vector<Vec3> waypoints, Listener<const Path&> onComplete) {
  request.Stop();
  // No waypoints at all counts as an error; this is read before the next line moves them away.
  const bool hasError = waypoints.empty();
  request = StartRoutine(Deliver({hasError, std::move(waypoints)}, std::move(onComplete)));
}

Routine PathRequester::Deliver(Path path, Listener<const Path&> onComplete) {
  co_await NextFrame{};
  onComplete(path);
}

}  // namespace engine
