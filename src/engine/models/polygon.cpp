/*
 * Makes flat outlines, rounds them and cuts them into triangles. The shapes are laid out clockwise
 * from the top, while the triangulation takes counter-clockwise corners, so an outline has to be
 * turned around and rid of repeats in between.
 */
#include "engine/models/polygon.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>
#include <numeric>

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

/// The point `turns` full turns clockwise from straight up.
glm::vec2 OnCircle(float turns) { return {std::sin(turns * kFullTurn), std::cos(turns * kFullTurn)}; }

bool IsInside(glm::vec2 point, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  // A point on the edge from c to a counts as inside, since clipping the ear makes that edge part
  // of the remaining outline. One on the other two edges does not.
  return Cross(b - a, point - a) > 0 && Cross(c - b, point - b) > 0 && Cross(a - c, point - c) >= 0 && point != a &&
         point != c;
}

}  // namespace

Polygon MakeEllipse(glm::vec2 radii, int sides) {
  Polygon ellipse;
  for (int i = 0; i < sides; ++i) ellipse.push_back(radii * OnCircle(static_cast<float>(i) / sides));
  return ellipse;
}

Polygon MakeGear(float radius, int teeth, float cut) {
  const float root = radius * (1 - cut);
  // The first number is a share of one tooth's turn: the tip spans 0.32 of it, the foot 0.6, and
  // the gap takes the rest.
  const glm::vec2 tooth[] = {{-0.3f, root}, {-0.16f, radius}, {0.16f, radius}, {0.3f, root}};
  Polygon gear;
  for (int i = 0; i < teeth; ++i) {
    for (const glm::vec2& corner : tooth) gear.push_back(corner.y * OnCircle((i + corner.x) / teeth));
  }
  return gear;
}

Polygon MakeStar(float radius, int points, float inner) {
  Polygon star = MakeEllipse(glm::vec2(radius), 2 * points);
  // Every second corner is pulled in, so five points make ten corners, the first pointing up.
  for (std::size_t i = 1; i < star.size(); i += 2) star[i] *= inner;
  return star;
}

Polygon RoundCorners(Polygon polygon, int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    Polygon rounded;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const glm::vec2 from = polygon[i];
      const glm::vec2 edge = polygon[(i + 1) % polygon.size()] - from;
      // Each edge leaves two points, at a quarter and three quarters, so a square has 8 corners
      // after one pass and 16 after two. A doubled corner has an edge of no length, which puts
      // both points on it again and keeps it sharp in later passes.
      rounded.push_back(from + edge * 0.25f);
      rounded.push_back(from + edge * 0.75f);
    }
    polygon = std::move(rounded);
  }
  return polygon;
}

Polygon CounterClockwise(Polygon polygon) {
  polygon.erase(std::unique(polygon.begin(), polygon.end()), polygon.end());
  // The neighbours already differ, so at most one corner can still repeat the first.
  if (polygon.size() > 1 && polygon.front() == polygon.back()) polygon.pop_back();
  float area = 0;
  // This sums twice the signed area, of which only the sign matters: it is negative for a
  // clockwise outline.
  for (std::size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  if (area < 0) std::ranges::reverse(polygon);
  return polygon;
}

std::vector<std::uint32_t> Triangulate(const Polygon& polygon) {
  std::vector<std::uint32_t> left(polygon.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::uint32_t> triangles;
  // Clips one ear after another. A whole round without an ear means that the outline crosses itself.
  for (std::size_t at = 0, misses = 0; left.size() > 2 && misses < left.size();) {
    at %= left.size();
    const std::uint32_t a = left[(at + left.size() - 1) % left.size()];
    const std::uint32_t b = left[at];
    const std::uint32_t c = left[(at + 1) % left.size()];
    const auto inside = [&](std::uint32_t i) { return IsInside(polygon[i], polygon[a], polygon[b], polygon[c]); };
    // A corner that bends inwards is no ear, nor is one with another corner inside its triangle. A
    // straight corner passes and gives a triangle without area.
    if (Cross(polygon[b] - polygon[a], polygon[c] - polygon[b]) < 0 || std::ranges::any_of(left, inside)) {
      ++at;
      ++misses;
      continue;
    }
    triangles.insert(triangles.end(), {a, b, c});
    // `at` stays put and now names the next corner. Clipping can turn its neighbours into ears, so
    // the misses start over.
    left.erase(left.begin() + at);
    misses = 0;
  }
  return triangles;
}

}  // namespace engine
