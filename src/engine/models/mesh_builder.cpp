/*
 * Flattens a tree of shapes into one mesh by walking it depth first. Each line is repeated and
 * mirrored, and each copy is placed, dressed, drawn and then followed by the lines it holds. What
 * is inherited travels down in a scope passed by value, so a change reaches the lines below but
 * not the siblings. The mesh and the random source are shared by the whole walk, so the order of
 * the draws decides what a seed gives.
 */
#include "engine/models/mesh_builder.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <span>

namespace engine {
namespace {

/// No model nests this deep unless it includes itself.
constexpr int kMaxDepth = 48;
/// Things darken towards violet, not towards grey.
const Vec3 kFadeByChannel{1, 1.15f, 0.7f};
/// Anything flatter shows no gradient.
constexpr float kLeastFadedHeight = 0.04f;

// The offset is measured along the axes of `frame`, and so grows and turns with it.
Mat4 Moved(const Mat4& frame, const Vec3& offset) { return glm::translate(frame, offset); }
Mat4 Turned(const Mat4& frame, const Vec3& degrees) { return frame * glm::mat4_cast(FromEuler(degrees)); }
Mat4 Mirrored(const Mat4& frame) { return glm::scale(frame, Vec3(-1, 1, 1)); }

/// The place on an ellipsoid at (yaw, pitch), with +z pointing out of it.
Mat4 OnSurface(const Mat4& frame, const Vec3& radii, const Vec2& degrees) {
  // A positive pitch would point down, so it is negated to let the second angle count upwards.
  const Vec3 direction = FromEuler({-degrees.y, degrees.x, 0}) * kForward;
  // Dividing by the radii gives the true normal of a stretched sphere; `direction` alone would
  // lean wherever the radii differ.
  return Moved(frame, direction * radii) * glm::mat4_cast(LookRotation(direction / radii));
}

// The y axis is left out, so stretching a shape upwards changes neither its facets nor the reach
// of its glow.
float SizeOf(const Mat4& frame) { return (glm::length(Vec3(frame[0])) + glm::length(Vec3(frame[2]))) / 2; }

void FadeDownwards(std::span<MeshVertex> vertices, float fade) {
  const auto [lowest, highest] = std::ranges::minmax(vertices, {}, [](const MeshVertex& v) { return v.position.y; });
  const float height = highest.position.y - lowest.position.y;
  if (height < kLeastFadedHeight) return;
  for (MeshVertex& vertex : vertices) {
    vertex.color *= 1.0f - fade * (highest.position.y - vertex.position.y) / height * kFadeByChannel;
  }
}

void MeasureBounds(Mesh& mesh) {
  if (mesh.vertices.empty()) return;
  // Starting from a real vertex keeps the origin out of the box when the model lies away from it.
  mesh.lowest = mesh.highest = mesh.vertices.front().position;
  for (const MeshVertex& vertex : mesh.vertices) {
    mesh.lowest = glm::min(mesh.lowest, vertex.position);
    mesh.highest = glm::max(mesh.highest, vertex.position);
  }
}

}  // namespace

MeshBuilder::MeshBuilder(const ModelAsset& model, const MeshOptions& options)
    : top(model), detail(options.detail), chance(options.seed) {}

Mesh MeshBuilder::Build(const ModelAsset& model, const MeshOptions& options) {
  MeshBuilder builder(model, options);
  builder.AddModel(model, {.frame = options.placement, .palette = &options.palette});
  MeasureBounds(builder.mesh);
  builder.mesh.vertices.shrink_to_fit();
  // A member is not moved out by a plain return, so without `std::move` the whole mesh would be
  // copied.
  return std::move(builder.mesh);
}

void MeshBuilder::AddModel(const ModelAsset& model, Scope scope) {
  if (model.style == ModelAsset::Style::Scenery) scope.tessellation.isScenery = true;
  // A plain included model leaves the enclosing variant in force. One with its own changes
  // replaces it, and the two are not merged.
  if (!model.attach.empty() || !model.omit.empty()) scope.variant = &model;
  // The root's palette only fills in names that are not there yet, so whoever includes the model
  // can recolour it.
  AddLine(model.root, scope, false);
}

void MeshBuilder::AddLine(const Shape& line, Scope scope, bool paletteWins) {
  // `scope` is a copy, so this counts nesting and not the lines met so far.
  if (++scope.depth > kMaxDepth) Fail("it includes itself");
  // The name is compared without its side, so an omitted part goes on both sides, along with all
  // that it holds.
  if (scope.variant && std::ranges::count(scope.variant->omit, line.part) > 0) return;

  Palette palette;
  if (!line.palette.empty()) {
    palette = *scope.palette;
    for (const auto& [name, paint] : line.palette) {
      // Resolving against the growing copy lets a paint build on names already set, even on the
      // outer value of its own name.
      if (paletteWins || !palette.contains(name)) palette.insert_or_assign(name, paint.Resolve(palette, chance));
    }
    // The copy lives in this call, which outlasts every line below that uses the pointer.
    scope.palette = &palette;
  }

  if (line.mirror) scope.side = "R";
  AddRepeats(line, scope);
  if (!line.mirror) return;
  scope.side = "L";
  // The flip comes before the line's own placement, so the copy is reflected across the middle of
  // the enclosing frame. Each side makes its own random draws.
  scope.frame = Mirrored(scope.frame);
  AddRepeats(line, scope);
}

void MeshBuilder::AddRepeats(const Shape& line, const Scope& scope) {
  for (int i = 0; i < line.repeat; ++i) {
    // A line that is certain to appear draws no number, and so does not shift the later draws.
    if (line.chance < 1 && chance.Value() >= line.chance) continue;
    // Four centered copies count -1.5, -0.5, 0.5 and 1.5; otherwise they count 0 to 3.
    const float count = i - (line.centered ? (line.repeat - 1) / 2.0f : 0);
    Scope copy = scope;
    // Moving to `around`, turning and moving back makes the copies circle that point. At a count
    // of 0 the moves cancel out.
    copy.frame = Moved(Turned(Moved(scope.frame, line.step * count + line.around), line.spin * count), -line.around);
    AddCopy(line, copy);
  }
}

// The order matters: the part takes its frame from the finished placement, and the size is
// measured after scaling. The solid, glow and light then carry the new part's index or the colour
// just set.
void MeshBuilder::AddCopy(const Shape& line, Scope scope) {
  Place(line, scope);
  Dress(line, scope);
  if (!line.part.empty()) BeginPart(line, scope);

  const float size = SizeOf(scope.frame);
  const Vec3 origin(scope.frame[3]);
  scope.tessellation.magnification = size * detail;
  if (const auto solid = line.primitive.Build(scope.tessellation)) AddSolid(*solid, scope);
  if (line.glow) mesh.glows.push_back({origin, *line.glow * size, scope.color, line.strength, scope.part});
  if (line.light) mesh.lights.push_back({origin, *line.light * size, scope.color, line.strength});
  if (line.model) AddModel(*line.model, scope);

  // Set only now because `Place` needed the radii of the sphere around this line, while the lines
  // below stand on this one.
  scope.sphereRadii = line.primitive.SphereRadii().value_or(scope.sphereRadii);
  std::span<const Shape> held = line.shapes;
  if (line.pick && !held.empty()) held = held.subspan(chance.Range(0, static_cast<int>(held.size())), 1);
  for (const Shape& shape : held) AddLine(shape, scope);

  if (line.part.empty() || !scope.variant) return;
  for (const auto& [part, shapes] : scope.variant->attach) {
    // An attachment to "arm" reaches both "armR" and "armL", and one to "armR" reaches that side
    // alone.
    if (part != line.part && part != mesh.parts[scope.part].name) continue;
    for (const Shape& shape : shapes) AddLine(shape, scope);
  }
}

void MeshBuilder::Place(const Shape& line, Scope& scope) {
  Vec3 at = line.at;
  Vec3 turn = line.turn;
  Vec3 scale = line.scale;
  if (line.jitter) {
    for (int axis = 0; axis < 3; ++axis) {
      at[axis] += chance.Range(-1.0f, 1.0f) * line.jitter->at[axis];
      turn[axis] += chance.Range(-1.0f, 1.0f) * line.jitter->turn[axis];
    }
    // One draw serves all three axes, so the jitter keeps the proportions.
    scale *= 1 + chance.Range(-1.0f, 1.0f) * line.jitter->scale;
  }
  // Standing on the sphere comes first, so `at` and `turn` are then measured from that spot, with
  // z pointing outwards.
  if (line.on) scope.frame = OnSurface(scope.frame, scope.sphereRadii, *line.on);
  scope.frame = glm::scale(Turned(Moved(scope.frame, at), turn), scale);
  // A negative determinant means an odd number of flips; one more makes the shape read the same
  // way round on both sides.
  if (line.unmirror && glm::determinant(scope.frame) < 0) scope.frame = Mirrored(scope.frame);
}

void MeshBuilder::Dress(const Shape& line, Scope& scope) {
  if (line.color) scope.color = line.color->Resolve(*scope.palette, chance);
  // Brightness multiplies down the tree, 0.9 within 0.9 giving 0.81, while the other settings
  // replace what was inherited.
  if (line.bright) scope.brightness *= chance.Range(line.bright->x, line.bright->y);
  // The decal's settings come before the line's explicit ones, so that those can still override
  // them.
  if (line.decal) {
    scope.unlit = *line.decal;
    scope.fade = 0;
    scope.outline = false;
  }
  scope.unlit = line.unlit.value_or(scope.unlit);
  scope.gloss = line.gloss.value_or(scope.gloss);
  scope.fade = line.fade.value_or(scope.fade);
  scope.outline = line.outline.value_or(scope.outline);
  if (line.sides) scope.tessellation.fixedSides = line.sides;
}

void MeshBuilder::BeginPart(const Shape& line, Scope& scope) {
  // The root counts too, which leaves room for 31 named parts.
  if (mesh.parts.size() == Mesh::kMaxParts) Fail(fmt::format("it has more than {} parts", Mesh::kMaxParts));
  // The parent is already in the list, so parents precede children, as `Model::PartMatrices`
  // needs. The pivot moves only the part's origin and not its shapes.
  mesh.parts.push_back(
      {line.part + std::string(scope.side), static_cast<int>(scope.part), Moved(scope.frame, line.pivot)});
  scope.part = static_cast<std::uint32_t>(mesh.parts.size()) - 1;
}

void MeshBuilder::AddSolid(const Primitive::Solid& solid, const Scope& scope) {
  if (solid.surface.points.empty()) return;
  const Mat4 frame = scope.frame * solid.placement;
  // The inverse transpose keeps normals upright on their surface under unequal scaling, where the
  // plain matrix would tilt them.
  const glm::mat3 normalFrame = glm::transpose(glm::inverse(glm::mat3(frame)));
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const Surface::Point& point : solid.surface.points) {
    mesh.vertices.push_back({Vec3(frame * Vec4(point.position, 1)), Normalized(normalFrame * point.normal),
                             Normalized(normalFrame * point.outlineDirection), scope.color * scope.brightness,
                             scope.unlit, scope.gloss, scope.part});
  }
  const std::span<MeshVertex> vertices = std::span(mesh.vertices).subspan(first);
  // The fade runs over this solid alone, by its height in the finished model, so a turned shape
  // still darkens towards the floor.
  FadeDownwards(vertices, scope.fade);

  const std::vector<std::uint32_t>& corners = solid.surface.triangles;
  for (std::size_t i = 0; i < corners.size(); i += 3) {
    const MeshVertex& a = vertices[corners[i]];
    const MeshVertex& b = vertices[corners[i + 1]];
    const MeshVertex& c = vertices[corners[i + 2]];
    const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
    // Poles and hard edges leave triangles without area.
    if (glm::length(facing) < std::numeric_limits<float>::epsilon()) continue;
    // A mirrored frame turns the winding around. Comparing it with the normals finds this, and
    // swapping the last two corners makes the triangle face outwards again.
    const bool isReversed = glm::dot(facing, a.normal + b.normal + c.normal) < 0;
    const auto triangle = {first + corners[i], first + corners[i + 1 + isReversed],
                           first + corners[i + 2 - isReversed]};
    mesh.indices.insert(mesh.indices.end(), triangle);
    if (scope.outline && !scope.tessellation.isScenery) mesh.outlineIndices.insert(mesh.outlineIndices.end(), triangle);
  }
}

void MeshBuilder::Fail(std::string_view problem) const {
  // The path is that of the model being built, even when the trouble lies in one that it includes.
  throw ContentError(fmt::format("{}: {}", top.Path(), problem));
}

}  // namespace engine
