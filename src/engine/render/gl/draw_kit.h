#pragma once

#include "engine/render/gl/mesh_renderer.h"
#include "engine/render/gl/picture_cache.h"
#include "engine/render/gl/quad_batch.h"
#include "engine/render/gl/quad_painter.h"
#include "engine/render/gl/target_copier.h"

namespace engine {

/// The shaders and caches that every pass draws with.
struct DrawKit {
  MeshRenderer meshes;
  QuadBatch quads;
  TargetCopier copier;
  PictureCache pictures;
  QuadList scratch;

  /// Runs `paint(Painter&)` and draws what it painted at once, over that rectangle of the bound framebuffer.
  template <typename Function>
  void Paint(const View& view, glm::ivec2 origin, glm::ivec2 size, bool testDepth, Function paint) {
    QuadPainter painter(pictures, scratch, view.canvasSize, origin, size);
    paint(painter);
    pictures.Finish(scratch);
    glViewport(origin.x, origin.y, size.x, size.y);
    quads.Draw(scratch, testDepth);
  }
};

}  // namespace engine
