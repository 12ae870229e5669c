/*
 * Checks the routes found on a grid with one wall across it, either open at one end or closed.
 * BuildRoom places the wall and sets the grid's size before it scans, since the scan has to find
 * both in place.
 */
#include <set>

#include "engine/pathfinding/path_grid.h"
#include "engine/pathfinding/path_requester.h"
#include "support/engine_test.h"

namespace testing {
namespace {

using engine::PathGrid;
using engine::Vec3;

class Paths : public EngineTest {
 protected:
  /// A grid of 11 by 11 around the origin, with a wall along z = 0 from x = -5.5 to `wallEnd`.
  void BuildRoom(float wallEnd) {
    Spawn("components: {PathGrid: {obstacles: [Default]}}");
    engine::Object& wall = Spawn("components: {BoxCollider: }");
    // With a wallEnd of 2.5 the unit box becomes 8 long and is centred on x = -1.5, so it spans
    // -5.5 to 2.5.
    wall.SetLocalScale({wallEnd + 5.5f, 1, 1});
    wall.SetPosition({(wallEnd - 5.5f) / 2, 0, 0});
    PathGrid::Active().SetDimensions(11, 11, 1);
    PathGrid::Active().Scan();
  }
};

TEST_F(Paths, GoRoundAWallWithoutCuttingItsCornerAndAreAnsweredAFrameLater) {
  BuildRoom(2.5f);
  auto& requester = Spawn("components: {PathRequester: }").Require<engine::PathRequester>();
  std::vector<Vec3> waypoints;
  requester.RequestPath({1.2f, 0, -1}, {1.1f, 0, 1}, [&](const engine::Path& path) { waypoints = path.waypoints; });
  EXPECT_FALSE(requester.IsIdle());
  EXPECT_THAT(waypoints, IsEmpty());
  RunFrames(1);
  EXPECT_TRUE(requester.IsIdle());
  // The ends are the exact points asked for, the rest are cell centres. The wall covers cells up
  // to x = 2, so the path rounds it at x = 3 with no diagonal past the corner.
  EXPECT_THAT(waypoints, ElementsAre(Vec3{1.2f, 0, -1}, Vec3{2, 0, -1}, Vec3{3, 0, -1}, Vec3{3, 0, 0}, Vec3{3, 0, 1},
                                     Vec3{2, 0, 1}, Vec3{1.1f, 0, 1}));
}

TEST_F(Paths, StayOnTheirSideOfAClosedWall) {
  BuildRoom(5.5f);
  // The goal lies beyond the wall, so the path ends at the nearest reachable point, on the wall's
  // near face.
  EXPECT_EQ(PathGrid::Active().FindPath({0, 0, -4}, {2, 0, 4}).back(), (Vec3{2, 0, -0.5f}));

  std::set<std::pair<float, float>> ends;
  for (int i = 0; i < 40; ++i) {
    const Vec3 end = PathGrid::Active().FindRandomPath({0, 0, -3}, 5000, 500).back();
    EXPECT_LT(end.z, 0);
    EXPECT_NEAR(glm::distance(end, {0, 0, -3}), 5, 0.5f);
    ends.emplace(end.x, end.z);
  }
  EXPECT_GT(ends.size(), 3u);
}

}  // namespace
}  // namespace testing
