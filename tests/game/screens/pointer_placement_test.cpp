/*
 * Calls `PlacePointer` with plain rectangles, without a scene, and checks where the arrow and its
 * speech bubble end up. All cases share one pointer shape and one room, centred on the origin with
 * y pointing up. `ArrowOf` turns a placement back into the rectangle that the arrow covers, which
 * is then held against the target, the obstacles and the room.
 */
#include "screens/tutorials/pointer_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace Scripts {
namespace {

const PointerShape kShape{{112, 136}, {500, 150}};
const engine::Rect kRoom{{-540, -960}, {540, 960}};

// `placed.arrow` is the centre of the arrow. At 0 or 180 degrees it covers 112 by 136; at 90 or
// -90 the remainder is not 0, and the sides swap to 136 by 112.
engine::Rect ArrowOf(const PointerPlacement& placed) {
  const bool isUpright = int(placed.arrowDegrees) % 180 == 0;
  return engine::Rect::Around(placed.arrow, isUpright ? kShape.arrow : engine::Vec2{kShape.arrow.y, kShape.arrow.x});
}

bool Meets(const engine::Rect& one, const engine::Rect& other) { return !one.Overlap(other).IsEmpty(); }

struct Case {
  const char* name;
  engine::Rect target;
  std::vector<PointerObstacle> obstacles;
  float arrowDegrees;
};

TEST(PointerPlacement, TheArrowAndTheBubbleTakeTheFirstSideWhereTheyCoverNothing) {
  // The left target ends 40 from the room's left edge, at -500 against -540, and an arrow lying on
  // its side needs 136. Only its right side has room, and the right target is its mirror image.
  const engine::Rect left = engine::Rect::Around({-400, 0}, {200, 100});
  const engine::Rect right = engine::Rect::Around({400, 0}, {200, 100});
  // Such a text begins 100 above the target's centre, only 50 from its upper edge, so the arrow of
  // 136 does not fit between them.
  const auto above = [](const engine::Rect& target) {
    return PointerObstacle{engine::Rect::Around(target.Center() + engine::Vec2{0, 120}, {400, 40})};
  };
  const auto below = [](const engine::Rect& target) {
    return PointerObstacle{engine::Rect::Around(target.Center() - engine::Vec2{0, 120}, {400, 40})};
  };
  // The sides are tried in the order above, below, right, left, with 0, 180, -90 and 90 degrees.
  // In the third case the text starts at 290 and the target ends at 50: those 240 hold the arrow,
  // but not the arrow and the bubble, 136 + 150 = 286, so the bubble goes beyond the text.
  const Case cases[] = {
      {"free all round: above", left, {}, 0},
      {"a text above: below", left, {above(left)}, 180},
      {"a text just past the arrow: above, the bubble further out",
       left,
       {{engine::Rect::Around(left.Center() + engine::Vec2{0, 310}, {400, 40})}},
       0},
      {"texts above and below: to the right, where there is room", left, {above(left), below(left)}, -90},
      {"texts above and below: to the left, where there is room", right, {above(right), below(right)}, 90},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const PointerPlacement placed = PlacePointer(test.target, kShape, kRoom, test.obstacles);
    const engine::Rect arrow = ArrowOf(placed);
    const engine::Rect bubble = engine::Rect::Around(placed.bubble, kShape.bubble);
    EXPECT_EQ(placed.arrowDegrees, test.arrowDegrees);
    // An overlap with the room that equals the rectangle itself means that it lies wholly inside.
    EXPECT_EQ(arrow.Overlap(kRoom), arrow);
    EXPECT_EQ(bubble.Overlap(kRoom), bubble);
    EXPECT_FALSE(Meets(arrow, test.target) || Meets(bubble, test.target) || Meets(arrow, bubble));
    for (const PointerObstacle& obstacle : test.obstacles) {
      EXPECT_FALSE(Meets(arrow, obstacle.rect) || Meets(bubble, obstacle.rect));
    }
  }
}

TEST(PointerPlacement, WithNoSideFreeItCoversTheCheapestObstacle) {
  // A wide text above, and buttons to the other sides: covering a little of a cheap button wins.
  const std::vector<PointerObstacle> obstacles{{engine::Rect::Around({0, 300}, {1080, 400})},
                                               {engine::Rect::Around({0, -300}, {1080, 400}), 0.01f},
                                               {engine::Rect::Around({370, 0}, {540, 100})},
                                               {engine::Rect::Around({-370, 0}, {540, 100})}};
  const PointerPlacement placed = PlacePointer(engine::Rect::Around({0, 0}, {200, 100}), kShape, kRoom, obstacles);
  // Above and below leave the same 50 beside the target, and the buttons at the sides touch it.
  // The obstacle below counts only 0.01, so covering it costs least.
  EXPECT_EQ(placed.arrowDegrees, 180);
  EXPECT_FALSE(Meets(ArrowOf(placed), obstacles[0].rect));
}

TEST(PointerPlacement, TheArrowLiesOnNoOtherButtonAndReachesItsOwn) {
  // A row of tabs along the bottom of the room, under a row of wide buttons with little room between.
  const engine::Vec2 tab{181, 231};
  const auto tabAt = [&](float x) { return engine::Rect::Around({x, kRoom.min.y + tab.y * 0.5f}, tab); };
  const auto buttonOf = [](const engine::Rect& rect) { return PointerObstacle{rect, 0.1f, true}; };
  // Leaves a strip of 60 between the tabs, which end at -729, and the wide buttons, which begin at
  // -669. The arrow is 136 long, so it cannot stand there without reaching over something.
  const float aboveTabs = kRoom.min.y + tab.y + 60;
  const std::vector<PointerObstacle> rows{buttonOf(tabAt(-200)), buttonOf(tabAt(200)),
                                          buttonOf({{-540, aboveTabs}, {-10, aboveTabs + 180}}),
                                          buttonOf({{10, aboveTabs}, {540, aboveTabs + 180}})};
  // Holds no expected angle: any side will do, as long as the arrow stays off the other buttons
  // and near its own.
  struct ButtonCase {
    const char* name;
    engine::Rect target;
    std::vector<PointerObstacle> obstacles;
  };
  const ButtonCase cases[] = {
      {"buttons on every side: over the target's own edge", tabAt(0), rows},
      {"nothing above: from close by", tabAt(0), {rows[0], rows[1]}},
      {"a button above and beside: to the free side",
       engine::Rect::Around({0, 0}, {200, 100}),
       {buttonOf(engine::Rect::Around({0, 200}, {400, 200})), buttonOf(engine::Rect::Around({-300, 0}, {300, 100}))}},
  };
  for (const ButtonCase& test : cases) {
    SCOPED_TRACE(test.name);
    const PointerPlacement placed = PlacePointer(test.target, kShape, kRoom, test.obstacles);
    const engine::Rect arrow = ArrowOf(placed);
    EXPECT_EQ(arrow.Overlap(kRoom), arrow);
    for (const PointerObstacle& obstacle : test.obstacles) EXPECT_FALSE(Meets(arrow, obstacle.rect));
    // This is 0 when the arrow lies over the target, which is allowed here and is what the first
    // case needs.
    const engine::Vec2 gap =
        glm::max(glm::max(test.target.min - arrow.max, arrow.min - test.target.max), engine::Vec2{0});
    EXPECT_LE(glm::length(gap), 64) << "the arrow points from afar";
  }
}

}  // namespace
}  // namespace Scripts
