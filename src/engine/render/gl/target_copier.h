#pragma once

#include <glm/vec2.hpp>

#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"

namespace engine {

/// Draws a target's colours and depths into the bound framebuffer, which unlike a blit may be multisampled.
class TargetCopier {
 public:
  TargetCopier();

  /// Into a rectangle given in pixels, which may reach beyond the framebuffer. It is left as the viewport.
  void Copy(const RenderTarget& source, glm::ivec2 bottomLeft, glm::ivec2 size) const;

 private:
  Program program;
  GlVertexArray noInputs;
};

}  // namespace engine
