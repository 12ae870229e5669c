#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// The grid that walkers find their way on, centred on its object. A scene has one.
class PathGrid : public Component {
 public:
  struct GridNode {
    Vec3 position;
    bool isWalkable = true;
  };

  /// The scene's grid; throws when there is none.
  static PathGrid& Active();

  /// In nodes along x and z. It takes effect with the next `Scan`.
  void SetDimensions(int width, int depth, float nodeSize);
  /// Marks as blocked each node within `clearance` of a collider on the `obstacles` layers.
  void Scan();
  /// Row by row from the lowest z.
  const std::vector<GridNode>& Nodes() const { return nodes; }

  /// Waypoints from `start` to `target`, or as near to it as one can walk. Empty when there is no grid to walk on.
  std::vector<Vec3> FindPath(const Vec3& start, const Vec3& target) const;
  /// Waypoints from `start` to a random node between `length` and `length + spread` away on foot, in thousandths of a
  /// unit; to the farthest one when none is so far.
  std::vector<Vec3> FindRandomPath(const Vec3& start, int length, int spread) const;

  void Describe(Fields& fields) override;

 private:
  struct Flood;

  void OnEnable() override;

  int NearestWalkable(const Vec3& point) const;
  template <class IsDone>
  Flood FloodFrom(int start, IsDone isDone) const;
  std::vector<Vec3> Trace(const Flood& flood, const Vec3& start, int end) const;

  LayerMask obstacles;
  float clearance = 0.12f;
  int width = 0;
  int depth = 0;
  float nodeSize = 1;

  int scannedWidth = 0;
  std::vector<GridNode> nodes;
};

}  // namespace engine
