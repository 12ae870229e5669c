/*
 * Builds the points and triangles of round, boxy and flat solids. Spheres, capsules and cones are
 * only profiles, which MakeLathe turns around the y axis. The torus and the box lay out their own
 * rings, and a plate triangulates its outline for the faces. JoinRings then makes the skin from
 * the order of the points alone, so rings must have equal size and follow one another without
 * gaps.
 */
#include "engine/models/surface.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <numbers>

namespace engine {
namespace {

using glm::vec2;
using glm::vec3;

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kQuarterTurn = kHalfTurn / 2;
/// A profile that bends by more than the angle with this cosine gets a hard edge.
constexpr float kHardEdge = 0.4f;

/// Joins rings of `ringSize` points, from point `first` to the last, into a tube.
void JoinRings(Surface& surface, std::uint32_t first, std::uint32_t ringSize) {
  // The last ring has no next one to join: 24 points in rings of 8 give tubes from 0 and from 8,
  // and 16 + 8 ends the loop.
  for (std::uint32_t ring = first; ring + ringSize < surface.points.size(); ring += ringSize) {
    for (std::uint32_t i = 0; i < ringSize; ++i) {
      const std::uint32_t a = ring + i;
      // The remainder joins the last point of a ring to its first.
      const std::uint32_t b = ring + (i + 1) % ringSize;
      surface.triangles.insert(surface.triangles.end(), {a, b, a + ringSize, b, b + ringSize, a + ringSize});
    }
  }
}

vec2 Unit(vec2 direction) {
  const float length = glm::length(direction);
  // Opposite normals that cancel out, or two equal points, leave no direction; the fallback avoids
  // a division by zero.
  return length > 1e-6f ? direction / length : vec2(1, 0);
}

/// Points to the right of the way from `from` to `to`.
vec2 EdgeNormal(vec2 from, vec2 to) { return Unit({to.y - from.y, from.x - to.x}); }

/// Adds a piece of a circle around (0, `height`) to a profile; angle 0 is its lowest point.
void AddArc(std::vector<vec2>& profile, float height, float radius, vec2 angles, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float angle = angles.x + (angles.y - angles.x) * i / steps;
    // The sine of a rounded half turn can fall just below zero, and a radius must not.
    profile.emplace_back(std::abs(radius * std::sin(angle)), height - radius * std::cos(angle));
  }
}

}  // namespace

Surface MakeLathe(const std::vector<vec2>& profile, int sides) {
  Surface surface;
  const auto addRing = [&](vec2 point, vec2 normal, vec2 outline) {
    for (int i = 0; i < sides; ++i) {
      const float angle = 2 * kHalfTurn * i / sides;
      const auto turned = [&](vec2 v) { return vec3(v.x * std::sin(angle), v.y, v.x * std::cos(angle)); };
      surface.points.push_back({turned(point), turned(normal), turned(outline)});
    }
  };
  const int edges = static_cast<int>(profile.size()) - 1;
  const auto normalOfEdge = [&](int edge) {
    // Both ends of the profile use their one edge twice, so they count as smooth. The profile
    // needs two points to have an edge at all.
    edge = std::clamp(edge, 0, edges - 1);
    return EdgeNormal(profile[edge], profile[edge + 1]);
  };
  for (int i = 0; i <= edges; ++i) {
    const vec2 below = normalOfEdge(i - 1);
    const vec2 above = normalOfEdge(i);
    vec2 smooth = Unit(below + above);
    // At a pole all points of the ring coincide, and one vertical normal shades them as a dome. A
    // cone of radius 1 and length 2 has a normal with y near 0.45 at its tip, so it keeps its
    // slanted ones.
    const bool isRoundPole = profile[i].x < 1e-4f && std::abs(smooth.y) > 0.75f;
    if (isRoundPole) smooth = {0, std::copysign(1.0f, smooth.y)};
    // A hard edge gets two rings in one place, each with the normal of its own side. They share
    // the outline direction, so that the outline does not split there.
    if (glm::dot(below, above) < kHardEdge) {
      addRing(profile[i], below, smooth);
      addRing(profile[i], above, smooth);
    } else {
      addRing(profile[i], smooth, smooth);
    }
  }
  JoinRings(surface, 0, sides);
  return surface;
}

Surface MakeSphere(int sides) {
  std::vector<vec2> profile;
  AddArc(profile, 0, 1, {0, kHalfTurn}, std::max(3, sides * 3 / 5));
  return MakeLathe(profile, sides);
}

Surface MakeCapsule(float length, vec2 radii, int sides) {
  // A quarter circle takes a quarter of the sides: 16 sides give 4 steps of 22.5 degrees, as
  // around the axis.
  const int steps = std::max(2, sides / 4);
  std::vector<vec2> profile;
  AddArc(profile, 0, radii.x, {0, kQuarterTurn}, steps);
  // The lathe's edge from the end of the lower arc to the start of this one becomes the skin
  // between the balls.
  AddArc(profile, length, radii.y, {kQuarterTurn, kHalfTurn}, steps);
  return MakeLathe(profile, sides);
}

Surface MakeCone(float length, vec2 radii, bool blunt, int sides) {
  std::vector<vec2> profile = {{0, 0}, {radii.x, 0}};
  if (radii.y > 0) {
    profile.emplace_back(radii.y, length);
  } else if (blunt) {
    // With radius 1 and length 2 this adds a ring of radius 0.18 at height 1.86, below the tip at
    // 2.
    profile.emplace_back(radii.x * 0.18f, length * 0.93f);
  }
  profile.emplace_back(0, length);
  return MakeLathe(profile, sides);
}

Surface MakeTorus(float radius, float thickness, vec2 arc, int steps, int sides) {
  Surface surface;
  // One ring more than there are steps, because JoinRings does not lead back to the first: a full
  // circle ends on a copy of it.
  for (int step = 0; step <= steps; ++step) {
    const float along = glm::radians(arc.x + (arc.y - arc.x) * step / steps);
    const vec3 outwards(std::sin(along), 0, std::cos(along));
    for (int i = 0; i < sides; ++i) {
      const float around = 2 * kHalfTurn * i / sides;
      const vec3 normal = outwards * std::cos(around) + vec3(0, std::sin(around), 0);
      surface.points.push_back({outwards * radius + normal * thickness, normal, normal});
    }
  }
  JoinRings(surface, 0, sides);
  return surface;
}

Surface MakeBox(vec3 halfSize, float radius, int steps) {
  // A larger radius would turn the core inside out. Half sizes of 1, 0.5 and 1 cut a radius of 0.8
  // down to 0.5.
  radius = std::min({radius, halfSize.x, halfSize.y, halfSize.z});
  const vec3 core = halfSize - radius;
  const vec2 corners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
  Surface surface;
  for (const int half : {-1, 1}) {
    for (int row = 0; row <= steps; ++row) {
      // The lower half rises from -90 to 0 degrees and the upper from 0 to 90. The two rows at 0
      // lie apart by the height of the core, and joining them makes the walls.
      const float rise = kQuarterTurn * (static_cast<float>(row) / steps + std::min(half, 0));
      for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= steps; ++i) {
          const float around = kQuarterTurn * (corner + static_cast<float>(i) / steps);
          const vec3 normal(std::sin(around) * std::cos(rise), std::sin(rise), std::cos(around) * std::cos(rise));
          const vec3 centre = core * vec3(corners[corner].x, half, corners[corner].y);
          surface.points.push_back({centre + normal * radius, normal, normal});
        }
      }
    }
  }
  const std::uint32_t side = steps + 1;
  JoinRings(surface, 0, 4 * side);
  // In the first and last rows the points of each corner fall together, so one from each, side
  // apart, is enough for a lid of two triangles.
  for (const std::uint32_t lid : {0u, static_cast<std::uint32_t>(surface.points.size()) - 4 * side}) {
    surface.triangles.insert(surface.triangles.end(),
                             {lid, lid + side, lid + 2 * side, lid, lid + 2 * side, lid + 3 * side});
  }
  return surface;
}

Surface MakePlate(const Polygon& outline, float halfDepth) {
  // EdgeNormal points to the right of the way, which is outwards only when the outline runs
  // counterclockwise.
  const Polygon polygon = CounterClockwise(outline);
  const std::vector<std::uint32_t> face = Triangulate(polygon);
  const auto count = static_cast<std::uint32_t>(polygon.size());
  Surface surface;
  const auto addRing = [&](float side, bool isFace) {
    for (std::uint32_t i = 0; i < count; ++i) {
      const vec2 corner = polygon[i];
      const vec2 out =
          Unit(EdgeNormal(polygon[(i + count - 1) % count], corner) + EdgeNormal(corner, polygon[(i + 1) % count]));
      surface.points.push_back(
          {vec3(corner, side * halfDepth), isFace ? vec3(0, 0, side) : vec3(out, 0), vec3(out, side * 0.4f)});
    }
  };
  // The front face must come first, as the indices from Triangulate count from 0.
  addRing(1, true);
  surface.triangles = face;
  if (halfDepth <= 0 || count == 0) return surface;

  addRing(-1, true);
  for (const std::uint32_t corner : face) surface.triangles.push_back(corner + count);
  // The rim repeats the points with sideways normals, which keeps its edge with the faces hard.
  // Joining starts at 2 * count to leave both faces out.
  addRing(1, false);
  addRing(-1, false);
  JoinRings(surface, 2 * count, count);
  return surface;
}

}  // namespace engine
