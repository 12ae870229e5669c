/*
 * Turns the one primitive of a line into a surface, with a matrix where it has to be stretched,
 * laid down or stood between two points. The number of facets follows the size at which it will be
 * seen, and scenery gets by with fewer. The check at reading time rules out the input that
 * building relies on not meeting, such as two primitives at once or ends that coincide.
 */
#include "engine/models/primitive.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr int kFewestSides = 5;
constexpr int kMostSides = 40;
constexpr float kSidesPerUnitRadius = 22;
/// Box edges and plates smaller than these are too small on the screen for more facets to show.
constexpr float kSmallRounding = 0.11f;
constexpr float kSmallPlate = 0.3f;

/// The space whose origin is `from` and whose y axis points at `to`.
Mat4 Along(const Vec3& from, const Vec3& to) {
  const Vec3 y = glm::normalize(to - from);
  // The helper axis must not run along y, or the cross product would shrink to nothing; when y is
  // close to z, the x axis steps in.
  const Vec3 x = glm::normalize(glm::cross(y, std::abs(y.z) < 0.9f ? kForward : kRight));
  return {Vec4(x, 0), Vec4(y, 0), Vec4(glm::cross(x, y), 0), Vec4(from, 1)};
}

}  // namespace

int Tessellation::SidesFor(float radius) const {
  // The half in the constant rounds to the nearest whole. A radius of 0.5 at magnification 1 gives
  // 16.5 and so 16 sides, or 15 for scenery.
  const float sides = (isScenery ? 4.5f : 5.5f) + radius * magnification * kSidesPerUnitRadius;
  // A fixed count skips the usual limits and is only kept from falling below a triangle.
  return fixedSides ? std::max(*fixedSides, 3) : std::clamp(static_cast<int>(sides), kFewestSides, kMostSides);
}

void Primitive::Corner::Read(const Node& node, const Reader&) {
  // A third number marks the corner as sharp; its value is not used.
  isSharp = node.Items().size() == 3;
  position = isSharp ? Vec2(As<Vec3>(node)) : As<Vec2>(node);
}

void Primitive::Describe(Fields& fields) {
  fields("sphere", sphere);
  fields("box", box);
  fields("capsule", capsule);
  fields("cone", cone);
  fields("torus", torus);
  fields("lathe", lathe);
  fields("plate", plate);
  fields("flat", flat);
  fields("gear", gear);
  fields("star", star);
  fields("disc", disc);
  fields("from", from);
  fields("to", to);
  fields("arc", arc);
  fields("round", round);
  fields("depth", depth);
  fields("smooth", smooth);
}

void Primitive::Check(const Node& line) const {
  const auto count = [](const auto&... kinds) { return (static_cast<int>(kinds.has_value()) + ...); };
  if (count(sphere, box, capsule, cone, torus, lathe, plate, flat, gear, star, disc) > 1) {
    line.Fail("a line draws one primitive; nest the others under 'shapes'");
  }
  // Equal ends would leave `Along` without a direction to normalize.
  if (from == to) line.Fail("'from' and 'to' must differ");
  if (lathe && lathe->size() < 2) line.Fail("a lathe needs two points");
  if ((plate && plate->size() < 3) || (flat && flat->size() < 3)) line.Fail("an outline needs three corners");
}

std::optional<Primitive::Solid> Primitive::Build(const Tessellation& tessellation) const {
  if (sphere) {
    const int sides = tessellation.SidesFor(std::max({sphere->x, sphere->y, sphere->z}));
    // Stretching by the radii turns the sphere into an ellipsoid, with its sides counted for the
    // largest radius.
    return Solid{MakeSphere(sides), glm::scale(Mat4(1), *sphere)};
  }
  if (box) {
    // A rounding of 0.05 gets one step at magnification 1 but three at 3, where it reaches 0.15.
    const bool isRound = !tessellation.isScenery && round * tessellation.magnification > kSmallRounding;
    return Solid{MakeBox(*box, round, isRound ? 3 : 1)};
  }
  if (capsule || cone) return BuildLimb(tessellation);
  if (torus) {
    // The sides follow the outer rim and shrink with the arc: 20 sides over 90 degrees give 20 *
    // 1.2 / 4 = 6 steps, and fewer than 5 are raised to 5.
    const float steps = tessellation.SidesFor(torus->x + torus->y) * 1.2f * std::abs(arc.y - arc.x) / 360;
    return Solid{MakeTorus(torus->x, torus->y, arc, std::max(kFewestSides, static_cast<int>(steps)),
                           std::max(kFewestSides, tessellation.SidesFor(torus->y) - 1))};
  }
  // The widest point of the profile sets the sides for its whole height.
  if (lathe) return Solid{MakeLathe(*lathe, tessellation.SidesFor(std::ranges::max(*lathe, {}, &Vec2::x).x))};
  if (flat) {
    // The outline's y becomes +z and its front faces up. This swap also mirrors, which
    // `MeshBuilder::AddSolid` evens out when it orders the corners.
    const Mat4 layDown{Vec4(kRight, 0), Vec4(kForward, 0), Vec4(kUp, 0), Vec4(0, 0, 0, 1)};
    return Solid{MakePlate(Outline(tessellation), 0), layDown};
  }
  if (plate || gear || star || disc) return Solid{MakePlate(Outline(tessellation), depth)};
  // A line without a primitive is no error: it can still hold other lines, a glow or a light.
  return std::nullopt;
}

// Needs a capsule or a cone to be set. The limb is made along y by its length, and `Along` then
// stands it between the two ends.
Primitive::Solid Primitive::BuildLimb(const Tessellation& tessellation) const {
  const Vec2 radii = capsule ? *capsule : *cone;
  const float length = glm::distance(from, to);
  const int sides = tessellation.SidesFor(std::max(radii.x, radii.y));
  return {capsule ? MakeCapsule(length, radii, sides) : MakeCone(length, radii, !tessellation.isScenery, sides),
          Along(from, to)};
}

Polygon Primitive::Outline(const Tessellation& tessellation) const {
  if (gear) return MakeGear(gear->x, static_cast<int>(gear->y), gear->z);
  if (star) return MakeStar(star->x, static_cast<int>(star->y), star->z);
  // Asking for twice the radius gives a disc more sides than a sphere of its size, unless the
  // limits or a fixed count decide.
  if (disc) return MakeEllipse(*disc, tessellation.SidesFor(2 * std::max(disc->x, disc->y)));

  Polygon outline;
  float reach = 0;
  for (const Corner& corner : plate ? *plate : *flat) {
    // Giving a sharp corner twice is what makes `RoundCorners` leave it alone.
    outline.insert(outline.end(), corner.isSharp ? 2 : 1, corner.position);
    reach = std::max(reach, glm::length(corner.position));
  }
  // The farthest corner stands for the size of the plate; a small one is rounded in a single pass.
  return smooth ? RoundCorners(outline, reach * tessellation.magnification > kSmallPlate ? 2 : 1) : outline;
}

}  // namespace engine
