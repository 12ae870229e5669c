#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/models/polygon.h"

namespace engine {

/// The bare triangles of one primitive in its own space, wound either way.
struct Surface {
  struct Point {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec3 outlineDirection;
  };

  std::vector<Point> points;
  std::vector<std::uint32_t> triangles;
};

/// Turns a profile of (radius, height) points, listed from the bottom up, around the y axis. Sharp bends stay sharp.
Surface MakeLathe(const std::vector<glm::vec2>& profile, int sides);

/// A sphere of radius 1.
Surface MakeSphere(int sides);

/// Two balls, at the origin and `length` above it, and the skin between them.
Surface MakeCapsule(float length, glm::vec2 radii, int sides);

/// Stands on the origin. A `blunt` point is rounded off, since the outline of a needle grows far beyond it.
Surface MakeCone(float length, glm::vec2 radii, bool blunt, int sides);

/// Lies around the y axis and covers `arc`, in degrees from +z towards +x.
Surface MakeTorus(float radius, float thickness, glm::vec2 arc, int steps, int sides);

/// A box whose edges are rounded with `radius`, in `steps` facets.
Surface MakeBox(glm::vec3 halfSize, float radius, int steps);

/// An outline in the xy plane, thickened by `halfDepth` both ways. With no depth it is one face, towards +z.
Surface MakePlate(const Polygon& outline, float halfDepth);

}  // namespace engine
