#include "screens/tutorials/pointer_placement.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Scripts {
namespace {

/// From the target's edge to the arrow's middle, and to the bubble's near edge; the arrow bobs in between.
constexpr float kArrowDistance = 132;
constexpr float kBubbleDistance = 245;
/// Between the arrow and a bubble beside it.
constexpr float kBesideGap = 24;

float Area(const engine::Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

/// Moves the rectangle into the room as far as it fits.
engine::Rect KeptIn(const engine::Rect& rect, const engine::Rect& room) {
  const engine::Vec2 push =
      glm::max(room.min - rect.min, engine::Vec2{0}) + glm::min(room.max - rect.max, engine::Vec2{0});
  return {rect.min + push, rect.max + push};
}

struct Side {
  engine::Vec2 away;
  float degrees;
};

constexpr std::array kSides{Side{{0, 1}, 0}, Side{{0, -1}, 180}, Side{{1, 0}, -90}, Side{{-1, 0}, 90}};

float Covered(const engine::Rect& arrow, const engine::Rect& bubble, const engine::Rect& target,
              const engine::Rect& room, std::span<const PointerObstacle> obstacles) {
  float covered = Area(arrow) - Area(arrow.Overlap(room)) + Area(bubble.Overlap(target)) + Area(bubble.Overlap(arrow));
  for (const PointerObstacle& obstacle : obstacles) {
    covered += obstacle.weight * (Area(obstacle.rect.Overlap(arrow)) + Area(obstacle.rect.Overlap(bubble)));
  }
  return covered;
}

}  // namespace

PointerPlacement PlacePointer(const engine::Rect& target, const PointerShape& shape, const engine::Rect& room,
                              std::span<const PointerObstacle> obstacles) {
  PointerPlacement best;
  float leastCovered = std::numeric_limits<float>::max();
  for (const Side& side : kSides) {
    const engine::Vec2 across{glm::abs(side.away.y), glm::abs(side.away.x)};
    const engine::Vec2 arrowSize = side.away.x == 0 ? shape.arrow : engine::Vec2{shape.arrow.y, shape.arrow.x};
    const engine::Vec2 edge = target.Center() + side.away * glm::abs(glm::dot(target.Size() * 0.5f, side.away));
    const float slide = std::max(glm::dot(target.Size() - arrowSize, across) * 0.5f, 0.0f);
    for (const float shift : {0.0f, -slide, slide}) {
      const engine::Vec2 foot = edge + across * shift;
      const engine::Rect arrow = engine::Rect::Around(foot + side.away * kArrowDistance, arrowSize);
      const float along = glm::abs(glm::dot(shape.bubble, side.away));
      const engine::Vec2 beyond = foot + side.away * (kBubbleDistance + along * 0.5f);
      const float beside = glm::dot(shape.bubble + arrowSize, across) * 0.5f + kBesideGap;
      for (const engine::Vec2& bubbleCenter :
           {beyond, arrow.Center() + across * beside, arrow.Center() - across * beside, beyond + side.away * along,
            beyond + side.away * (2 * along), beyond + side.away * (3 * along)}) {
        const engine::Rect bubble = KeptIn(engine::Rect::Around(bubbleCenter, shape.bubble), room);
        const float covered = Covered(arrow, bubble, target, room, obstacles);
        if (covered >= leastCovered) continue;
        leastCovered = covered;
        best = {arrow.Center(), side.degrees, bubble.Center()};
        if (covered <= 0) return best;
      }
    }
  }
  return best;
}

}  // namespace Scripts
