/*
 * Draws lists of mesh instances with three shader programs that share one vertex layout. For each
 * program, Begin sets what holds for the whole pass, and Draw then sets the pose, colours and
 * winding of each instance and has Bind upload its mesh if it is new. GL keeps its state between
 * passes, so each pass sets blending, depth test and culling again and relies on nothing left by
 * the one before.
 */
#include "engine/render/gl/mesh_renderer.h"

#include <algorithm>
#include <array>
#include <glm/glm.hpp>

#include "engine/render/gl/mesh_shaders.h"

namespace engine {
namespace {

// Of unit length and in the world's axes; DrawScenery turns it into the camera's space.
constexpr Vec3 kTowardsSun{-0.549f, 0.798f, -0.249f};
constexpr float kOutlineWidth = 0.034f;

/// Its columns are the rows of the matrix from the world to the camera's space.
glm::mat3x4 WorldToCamera(const View& view) {
  // A row vector times this matrix is dotted with each column: x becomes dot(right, p) - center.x,
  // and z becomes depthOrigin - dot(forward, p), which grows towards the viewer.
  return {glm::vec4(view.right, -view.center.x), glm::vec4(view.up, -view.center.y),
          glm::vec4(-view.forward, view.depthOrigin)};
}

}  // namespace

// Draw sets these three for each instance, so their locations are looked up once here. Uniforms
// set once a pass are looked up by name at that point.
MeshRenderer::Pass::Pass(std::string_view vertexMain, std::string_view fragmentShader)
    : program(std::string(kMeshVertexPrelude).append(vertexMain), fragmentShader),
      parts(program.Uniform("parts")),
      tint(program.Uniform("tint")),
      flash(program.Uniform("flash")) {}

MeshRenderer::MeshRenderer()
    : toon(kToonVertexMain, kToonFragmentShader),
      outline(kOutlineVertexMain, kOutlineFragmentShader),
      scenery(kSceneryVertexMain, kSceneryFragmentShader) {}

void MeshRenderer::DrawFigures(std::span<const MeshInstance> instances, const View& view) {
  // Opaque figures come first, so that the fading ones have them in the framebuffer to blend with.
  for (const bool fading : {false, true}) {
    const auto belongs = [fading](const MeshInstance& instance) { return (instance.tint.a < 1) == fading; };
    if (std::ranges::none_of(instances, belongs)) continue;
    for (const Pass* pass : {&toon, &outline}) {
      Begin(*pass, view);
      // Dividing by the zoom turns the widest outline from canvas units into the world's. That
      // limit takes over above a zoom of about 162: at 200 the width is 5.5 / 200 = 0.0275 instead
      // of 0.034.
      glUniform1f(pass->program.Uniform("width"), std::min(kOutlineWidth, kWidestOutline / view.zoom));
      SetEnabled(GL_BLEND, fading);
      // The shaders write an alpha of 1, so the share comes from the blend colour: a tint alpha of
      // 0.25 gives a quarter figure and three quarters background.
      glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
      for (const MeshInstance& instance : instances) {
        if (!belongs(instance)) continue;
        if (fading) glBlendColor(0, 0, 0, instance.tint.a);
        Draw(*pass, instance, view);
      }
    }
  }
}

void MeshRenderer::DrawScenery(std::span<const MeshInstance> instances, const View& view, Color gloom) {
  Begin(scenery, view);
  // The zero as fourth component keeps the camera's position out of a direction.
  const Vec3 sun = glm::vec4(kTowardsSun, 0) * WorldToCamera(view);
  glUniform3f(scenery.program.Uniform("sun"), sun.x, sun.y, sun.z);
  glUniform3f(scenery.program.Uniform("gloom"), gloom.r, gloom.g, gloom.b);
  glDisable(GL_BLEND);
  for (const MeshInstance& instance : instances) Draw(scenery, instance, view);
}

void MeshRenderer::Begin(const Pass& pass, const View& view) {
  pass.program.Use();
  const Vec2 half = view.HalfSize();
  // Depth in GL grows away from the viewer while the camera's z grows towards them, hence the
  // minus: a z of kDepthRange lands on the near plane at -1, its negative on the far plane at 1.
  glUniform3f(pass.program.Uniform("projection"), 1 / half.x, 1 / half.y, -1 / View::kDepthRange);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  // Passes are told apart by address, here and in Draw, so hand in the members themselves and
  // never a copy.
  glCullFace(&pass == &outline ? GL_FRONT : GL_BACK);
}

void MeshRenderer::Draw(const Pass& pass, const MeshInstance& instance, const View& view) {
  const Mesh& mesh = *instance.mesh;
  const bool isOutline = &pass == &outline;
  const std::size_t count = isOutline ? mesh.outlineIndices.size() : mesh.indices.size();
  if (count == 0) return;

  const glm::mat3x4 toCamera = glm::transpose(instance.matrix) * WorldToCamera(view);
  // Only the first `mesh.parts.size()` entries are filled and uploaded. That number must not
  // exceed kMaxParts, and an instance that brings its own part matrices needs one for each part of
  // the mesh.
  std::array<glm::mat3x4, Mesh::kMaxParts> poses;
  for (std::size_t i = 0; i < mesh.parts.size(); ++i) {
    poses[i] = instance.parts.empty() ? toCamera : glm::transpose(instance.parts[i]) * toCamera;
  }
  glUniformMatrix3x4fv(pass.parts, static_cast<GLsizei>(mesh.parts.size()), GL_FALSE, &poses[0][0][0]);
  glUniform4f(pass.tint, instance.tint.r, instance.tint.g, instance.tint.b, instance.tint.a);
  glUniform4f(pass.flash, instance.flash.r, instance.flash.g, instance.flash.b, instance.flash.a);
  // A mirroring matrix reverses the winding of the triangles on screen. Without this switch,
  // culling would take away the wrong side.
  glFrontFace(glm::determinant(glm::mat3(toCamera)) < 0 ? GL_CW : GL_CCW);
  Bind(mesh);
  DrawTriangles(isOutline ? mesh.indices.size() : 0, static_cast<GLsizei>(count));
}

void MeshRenderer::Bind(const Mesh& mesh) {
  // The address is the whole key, so later changes to a mesh's vertices or indices are not
  // uploaded.
  const auto [entry, isNew] = uploaded.try_emplace(&mesh);
  const Buffers& buffers = entry->second;
  // Must come before the uploads: the vertex array records the index buffer and the attributes set
  // while it is bound. That is why a mesh already uploaded needs only this call.
  glBindVertexArray(*buffers.layout);
  if (!isNew) return;

  std::vector<std::uint32_t> indices = mesh.indices;
  indices.insert(indices.end(), mesh.outlineIndices.begin(), mesh.outlineIndices.end());
  Upload(GL_ARRAY_BUFFER, buffers.vertices, mesh.vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, indices);
  // Input 3 reads four floats from `color` onwards, so `unlit` has to follow it directly.
  static_assert(offsetof(MeshVertex, unlit) == offsetof(MeshVertex, color) + sizeof(glm::vec3));
  SetAttribute<MeshVertex>(0, 3, GL_FLOAT, offsetof(MeshVertex, position));
  SetAttribute<MeshVertex>(1, 3, GL_FLOAT, offsetof(MeshVertex, normal));
  SetAttribute<MeshVertex>(2, 3, GL_FLOAT, offsetof(MeshVertex, outlineDirection));
  SetAttribute<MeshVertex>(3, 4, GL_FLOAT, offsetof(MeshVertex, color));
  SetAttribute<MeshVertex>(4, 1, GL_FLOAT, offsetof(MeshVertex, gloss));
  // This call hands integers to the shader as floats, which is why the shader declares `part` as a
  // float and casts it back for indexing.
  SetAttribute<MeshVertex>(5, 1, GL_UNSIGNED_INT, offsetof(MeshVertex, part));
}

}  // namespace engine
