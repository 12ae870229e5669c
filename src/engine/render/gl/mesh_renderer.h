#pragma once

#include <span>
#include <unordered_map>

#include "engine/render/gl/gl_name.h"
#include "engine/render/gl/program.h"
#include "engine/render/mesh_instance.h"
#include "engine/render/view.h"

namespace engine {

/// Draws meshes into the bound framebuffer, in the game's two looks. A mesh is uploaded when it is first drawn and is
/// known by its address from then on.
class MeshRenderer {
 public:
  /// In canvas units. Seen from close by, as in a menu, the full width would swallow the details.
  static constexpr float kWidestOutline = 5.5f;

  MeshRenderer();

  /// Banded light, rim, gloss and an ink outline. The light is fixed to the camera.
  void DrawFigures(std::span<const MeshInstance> instances, const View& view);
  /// Soft light from a sun that is fixed to the world, and no outline. Towards the sides it fades into `gloom`.
  void DrawScenery(std::span<const MeshInstance> instances, const View& view, Color gloom);

 private:
  struct Buffers {
    GlVertexArray layout;
    GlBuffer vertices;
    /// The body's indices, then the outline's.
    GlBuffer indices;
  };

  struct Pass {
    Pass(std::string_view vertexMain, std::string_view fragmentShader);

    Program program;
    GLint parts;
    GLint tint;
    GLint flash;
  };

  void Begin(const Pass& pass, const View& view);
  void Draw(const Pass& pass, const MeshInstance& instance, const View& view);
  void Bind(const Mesh& mesh);

  Pass toon;
  Pass outline;
  Pass scenery;
  std::unordered_map<const Mesh*, Buffers> uploaded;
};

}  // namespace engine
