#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

/// A closed flat outline that does not cross itself.
using Polygon = std::vector<glm::vec2>;

Polygon MakeEllipse(glm::vec2 radii, int sides);
/// `cut` is the share of the radius that is missing between the teeth.
Polygon MakeGear(float radius, int teeth, float cut);
/// `inner` is the share of the radius that is left between the points.
Polygon MakeStar(float radius, int points, float inner);

/// Cuts every corner off, `passes` times over. A corner that is given twice in a row stays sharp.
Polygon RoundCorners(Polygon polygon, int passes);

/// The same outline, counter-clockwise and without repeated corners.
Polygon CounterClockwise(Polygon polygon);

/// Three corner indices for each triangle of what `CounterClockwise` gives, which may be concave.
std::vector<std::uint32_t> Triangulate(const Polygon& polygon);

}  // namespace engine
