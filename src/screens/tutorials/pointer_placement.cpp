#include "screens/tutorials/pointer_placement.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Scripts {
namespace {

/// From the target's edge to the arrow's middle when it points from a little way off.
constexpr float kArrowDistance = 132;
/// How far the arrow bobs away from the target, which its place must leave room for.
constexpr float kArrowBob = 36;
/// Between the arrow at the far end of its bob and a bubble beyond it, and between the arrow and a bubble beside it.
constexpr float kBeyondGap = 9;
constexpr float kBesideGap = 24;
/// How many bubbles' lengths out beyond the arrow a bubble may stand.
constexpr int kBubbleRows = 4;
/// What it costs to cover a unit squared: of the target with the bubble, which hides what the step is about; of the
/// target with the arrow, which is better than lying on anything else; and of a button with the arrow, or of the arrow
/// to leave the room, which must not be.
constexpr float kBubbleOnTarget = 8;
constexpr float kArrowOnTarget = 0.25f;
constexpr float kArrowAmiss = 1000;

float Area(const engine::Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

/// Moves the rectangle into the room as far as it fits.
engine::Rect KeptIn(const engine::Rect& rect, const engine::Rect& room) {
  const engine::Vec2 push =
      glm::max(room.min - rect.min, engine::Vec2{0}) + glm::min(room.max - rect.max, engine::Vec2{0});
  return {rect.min + push, rect.max + push};
}

/// Both rectangles and what lies between them.
engine::Rect Joined(const engine::Rect& one, const engine::Rect& other) {
  return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

struct Side {
  engine::Vec2 away;
  float degrees;
};

constexpr std::array kSides{Side{{0, 1}, 0}, Side{{0, -1}, 180}, Side{{1, 0}, -90}, Side{{-1, 0}, 90}};

/// `arrow` is all that the arrow sweeps as it bobs.
float CoveredByArrow(const engine::Rect& arrow, const engine::Rect& target, const engine::Rect& room,
                     std::span<const PointerObstacle> obstacles) {
  float covered =
      kArrowAmiss * (Area(arrow) - Area(arrow.Overlap(room))) + kArrowOnTarget * Area(arrow.Overlap(target));
  for (const PointerObstacle& obstacle : obstacles) {
    covered +=
        (obstacle.isButton ? obstacle.weight + kArrowAmiss : obstacle.weight) * Area(obstacle.rect.Overlap(arrow));
  }
  return covered;
}

/// Stops counting once it comes to `enough`.
float CoveredByBubble(const engine::Rect& bubble, const engine::Rect& arrow, const engine::Rect& target,
                      std::span<const PointerObstacle> obstacles, float enough) {
  float covered = kBubbleOnTarget * Area(bubble.Overlap(target)) + Area(bubble.Overlap(arrow));
  for (const PointerObstacle& obstacle : obstacles) {
    if (covered >= enough) break;
    covered += obstacle.weight * Area(obstacle.rect.Overlap(bubble));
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
    const float arrowLength = glm::dot(arrowSize, side.away * side.away);
    const float depth = glm::abs(glm::dot(target.Size(), side.away));
    const engine::Vec2 edge = target.Center() + side.away * depth * 0.5f;
    const float slide = std::max(glm::dot(target.Size() - arrowSize, across) * 0.5f, 0.0f);
    const float along = glm::abs(glm::dot(shape.bubble, side.away));
    const float bubbleShift = std::max(glm::dot(shape.bubble - arrowSize, across) * 0.5f, 0.0f);
    const float beside = glm::dot(shape.bubble + arrowSize, across) * 0.5f + kBesideGap;
    for (const float shift : {0.0f, -slide, slide}) {
      const engine::Vec2 foot = edge + across * shift;
      // Off the edge, touching it, and with the tip over the target, at most as far as its middle.
      for (const float distance :
           {kArrowDistance, arrowLength * 0.5f, (arrowLength - depth * 0.5f) * 0.5f, (arrowLength - depth) * 0.5f}) {
        const engine::Rect arrow = engine::Rect::Around(foot + side.away * distance, arrowSize);
        const engine::Rect swept =
            Joined(arrow, {arrow.min + side.away * kArrowBob, arrow.max + side.away * kArrowBob});
        const engine::Vec2 beyond =
            foot + side.away * (distance + arrowLength * 0.5f + kArrowBob + kBeyondGap + along * 0.5f);
        const float byArrow = CoveredByArrow(swept, target, room, obstacles);
        if (byArrow >= leastCovered) continue;
        // Beyond the arrow, beside it, beyond it towards either end, and so on further out.
        std::array<engine::Vec2, 3 + 3 * kBubbleRows - 1> bubbleCenters{beyond, arrow.Center() + across * beside,
                                                                        arrow.Center() - across * beside};
        auto next = bubbleCenters.begin() + 3;
        for (int out = 0; out < kBubbleRows; ++out) {
          const engine::Vec2 row = beyond + side.away * (float(out) * along);
          if (out > 0) *next++ = row;
          *next++ = row - across * bubbleShift;
          *next++ = row + across * bubbleShift;
        }
        for (const engine::Vec2& bubbleCenter : bubbleCenters) {
          const engine::Rect bubble = KeptIn(engine::Rect::Around(bubbleCenter, shape.bubble), room);
          const float covered = byArrow + CoveredByBubble(bubble, swept, target, obstacles, leastCovered - byArrow);
          if (covered >= leastCovered) continue;
          leastCovered = covered;
          best = {arrow.Center(), side.degrees, bubble.Center()};
          if (covered <= 0) return best;
        }
      }
    }
  }
  return best;
}

}  // namespace Scripts
