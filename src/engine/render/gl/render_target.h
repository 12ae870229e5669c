#pragma once

#include <glm/vec2.hpp>

#include "engine/math/color.h"
#include "engine/render/gl/gl_name.h"

namespace engine {

/// A texture with undefined contents, clamped at its edges. Colour is filtered smoothly, depth is not.
GlTexture MakeTexture(glm::ivec2 size, GLenum format = GL_RGBA8);

/// Fills the bound framebuffer with a colour, which is premultiplied on the way, and with the furthest depth.
void Clear(Color color);

/// A colour texture and a depth texture to draw into.
class RenderTarget {
 public:
  explicit RenderTarget(glm::ivec2 size, GLenum depthFormat = GL_DEPTH_COMPONENT16);

  /// Directs drawing to the whole of it.
  void Bind() const;
  /// Copies its colour into the window's framebuffer, stretched over `shown` pixels from `origin`, and leaves the
  /// window bound.
  void CopyIntoWindow(glm::ivec2 origin, glm::ivec2 shown) const;
  glm::ivec2 Size() const { return size; }
  GLuint Framebuffer() const { return *framebuffer; }
  GLuint ColorTexture() const { return *color; }
  GLuint DepthTexture() const { return *depth; }

 private:
  glm::ivec2 size;
  GlTexture color;
  GlTexture depth;
  GlFramebuffer framebuffer;
};

/// A target with several samples to a pixel, for smooth edges.
class MultisampleTarget {
 public:
  explicit MultisampleTarget(glm::ivec2 size);

  void Bind() const;
  /// Averages the samples of a rectangle into the same place of a target.
  void ResolveInto(const RenderTarget& target, glm::ivec2 begin, glm::ivec2 end) const;

 private:
  glm::ivec2 size;
  GlRenderbuffer color;
  GlRenderbuffer depth;
  GlFramebuffer framebuffer;
};

}  // namespace engine
