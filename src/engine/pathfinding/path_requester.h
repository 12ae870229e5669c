#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/listener.h"

namespace engine {

struct Path {
  bool hasError = false;
  /// The first is the start.
  std::vector<Vec3> waypoints;
};

/// Asks the scene's `PathGrid` for a walker's paths. The answer comes in the next frame; a new request takes the place
/// of one that is still open.
class PathRequester : public Component {
 public:
  bool IsIdle() const { return !request.IsRunning(); }

  void RequestPath(const Vec3& start, const Vec3& target, Listener<const Path&> onComplete);
  /// See `PathGrid::FindRandomPath`.
  void RequestRandomPath(const Vec3& start, int length, int spread, Listener<const Path&> onComplete);

 private:
  void Answer(std::vector<Vec3> waypoints, Listener<const Path&> onComplete);
  static Routine Deliver(Path path, Listener<const Path&> onComplete);

  RoutineHandle request;
};

}  // namespace engine
