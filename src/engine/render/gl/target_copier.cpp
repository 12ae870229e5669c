/*
 * Draws a target as a textured rectangle that replaces both the colours and the depths beneath it.
 */
#include "engine/render/gl/target_copier.h"

namespace engine {
namespace {

// Vertices 0 to 3 give the corners (0,0), (1,0), (0,1) and (1,1), so the strip needs no vertex
// buffer.
constexpr std::string_view kVertexShader = R"(
out vec2 point;
void main() {
  point = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(point * 2. - 1., 0, 1);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D colors;
uniform highp sampler2D depths;
in vec2 point;
out vec4 result;
void main() {
  result = texture(colors, point);
  gl_FragDepth = texture(depths, point).r;
})";

}  // namespace

TargetCopier::TargetCopier() : program(kVertexShader, kFragmentShader) {
  program.Use();
  glUniform1i(program.Uniform("depths"), 1);
}

void TargetCopier::Copy(const RenderTarget& source, glm::ivec2 bottomLeft, glm::ivec2 size) const {
  program.Use();
  glBindVertexArray(*noInputs);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, source.DepthTexture());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source.ColorTexture());
  glViewport(bottomLeft.x, bottomLeft.y, size.x, size.y);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // GL writes depths only while the test is enabled, so it is on, with a comparison that lets
  // everything pass.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace engine
