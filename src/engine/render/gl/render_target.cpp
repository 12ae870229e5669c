/*
 * Creates the textures and framebuffers that the world is drawn into and copies between them.
 * Drawing with smooth edges goes to a MultisampleTarget, whose ResolveInto averages the samples
 * into a RenderTarget; CopyIntoWindow then scales that to the window. Binding is global state:
 * Bind directs drawing to a target, and the copies change the binding again.
 */
#include "engine/render/gl/render_target.h"

namespace engine {
namespace {

/// The count that every OpenGL ES 3.0 driver has.
constexpr int kSamples = 4;

// The viewport is not part of a framebuffer, so both are set together.
void BindWhole(GLuint framebuffer, glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

// Attaches to whichever framebuffer is bound, so the target must be bound first.
void AttachSamples(GLuint renderbuffer, GLenum attachment, GLenum format, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

GlTexture MakeTexture(glm::ivec2 size, GLenum format) {
  GlTexture texture;
  glBindTexture(GL_TEXTURE_2D, *texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  // A depth texture read without comparison counts as incomplete under a linear filter and could
  // not be sampled.
  const GLint filter = format == GL_RGBA8 ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void Clear(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

RenderTarget::RenderTarget(glm::ivec2 size, GLenum depthFormat)
    : size(size), color(MakeTexture(size)), depth(MakeTexture(size, depthFormat)) {
  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *color, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, *depth, 0);
}

void RenderTarget::Bind() const { BindWhole(*framebuffer, size); }

MultisampleTarget::MultisampleTarget(glm::ivec2 size) : size(size) {
  Bind();
  AttachSamples(*color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
  AttachSamples(*depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, size);
}

void RenderTarget::CopyIntoWindow(glm::ivec2 origin, glm::ivec2 shown) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, *framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  const glm::ivec2 end = origin + shown;
  // Only colour is copied, as a linear blit may not include depth. Equal sizes need no filter.
  glBlitFramebuffer(0, 0, size.x, size.y, origin.x, origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                    size == shown ? GL_NEAREST : GL_LINEAR);
  // This target sets the read and the draw binding at once.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void MultisampleTarget::Bind() const { BindWhole(*framebuffer, size); }

// OpenGL ES 3.0 resolves samples only between equal rectangles, so scaling is left to
// CopyIntoWindow. The read and draw bindings stay on different framebuffers afterwards.
void MultisampleTarget::ResolveInto(const RenderTarget& target, glm::ivec2 begin, glm::ivec2 end) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, *framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Framebuffer());
  glBlitFramebuffer(begin.x, begin.y, end.x, end.y, begin.x, begin.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine
