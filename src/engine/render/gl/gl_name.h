#pragma once

#include <GLES3/gl3.h>

#include <utility>
#include <vector>

namespace engine {

/// Owns one GL object of the kind that the two functions make and delete.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
 public:
  GlName() { Generate(1, &name); }
  GlName(GlName&& other) noexcept : name(std::exchange(other.name, 0)) {}
  GlName& operator=(GlName&& other) noexcept {
    std::swap(name, other.name);
    return *this;
  }
  ~GlName() { Delete(1, &name); }

  GLuint operator*() const { return name; }

 private:
  GLuint name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds the buffer and replaces its contents.
template <typename Element>
void Upload(GLenum target, const GlBuffer& buffer, const std::vector<Element>& elements,
            GLenum usage = GL_STATIC_DRAW) {
  glBindBuffer(target, *buffer);
  glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), usage);
}

/// Feeds a shader input from a member of the vertices in the bound buffer. Bytes arrive as 0 to 1.
template <typename Vertex>
void SetAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes buffer offsets as pointers.
  glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                        reinterpret_cast<void*>(offset));
}

/// Draws `count` of the bound 32-bit indices, from the one at `first`.
inline void DrawTriangles(std::size_t first, GLsizei count) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): as above.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(GLuint)));
}

inline void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

}  // namespace engine
