/*
 * Collects textured quads into runs of equal state and draws each run with one call. QuadList
 * keeps four vertices for each quad counted in its runs, and Draw relies on that to walk the
 * shared index buffer from run to run. Draw uploads the vertices afresh, while the indices follow
 * a fixed pattern and are rebuilt only when a longer list comes.
 */
#include "engine/render/gl/quad_batch.h"

#include <bit>

namespace engine {
namespace {

constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 point;
out vec4 tint;
void main() {
  point = uv;
  tint = color;
  gl_Position = vec4(position, 1);
})";

constexpr std::string_view kPlainShader = R"(
uniform sampler2D picture;
in vec2 point;
in vec4 tint;
out vec4 result;
void main() { result = texture(picture, point) * tint; })";

constexpr std::string_view kGreyingShader = R"(
uniform sampler2D picture;
uniform float grey;
in vec2 point;
in vec4 tint;
out vec4 result;
void main() {
  result = texture(picture, point) * tint;
  result.rgb = mix(result.rgb, dot(result.rgb, vec3(.3, .55, .15)) * vec3(.92, .92, 1), grey);
})";

}  // namespace

void QuadList::Add(const QuadState& state, const std::array<QuadVertex, 4>& corners) {
  // Only the last run is compared, since joining an earlier one would change what lies on top:
  // states A, A, B, A give three runs.
  if (runs.empty() || runs.back().state != state) runs.push_back({state});
  ++runs.back().quads;
  vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void QuadList::Clear() {
  vertices.clear();
  runs.clear();
}

QuadBatch::QuadBatch() : plain(kVertexShader, kPlainShader), greying(kVertexShader, kGreyingShader) {
  glBindVertexArray(*layout);
  glBindBuffer(GL_ARRAY_BUFFER, *vertices);
  SetAttribute<QuadVertex>(0, 3, GL_FLOAT, offsetof(QuadVertex, position));
  SetAttribute<QuadVertex>(1, 2, GL_FLOAT, offsetof(QuadVertex, uv));
  SetAttribute<QuadVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, color));
}

void QuadBatch::Draw(const QuadList& list, bool testDepth) {
  if (list.runs.empty()) return;
  // The element buffer binding belongs to the vertex array, so this comes before ReserveIndices.
  glBindVertexArray(*layout);
  ReserveIndices(list.vertices.size() / 4);
  Upload(GL_ARRAY_BUFFER, vertices, list.vertices, GL_STREAM_DRAW);

  SetEnabled(GL_DEPTH_TEST, testDepth);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  std::size_t drawn = 0;
  for (const QuadList::Run& run : list.runs) {
    Apply(run.state);
    const auto count = static_cast<GLsizei>(run.quads * kQuadIndices.size());
    DrawTriangles(drawn, count);
    drawn += count;
  }
  glDisable(GL_SCISSOR_TEST);
  // The depth mask and the scissor test limit glClear too, so both are put back for the next
  // Clear.
  glDepthMask(GL_TRUE);
}

void QuadBatch::ReserveIndices(std::size_t quads) {
  if (quads <= indexedQuads) return;
  // Rounding up to a power of two keeps a slowly growing list from rebuilding each time: 5 quads
  // reserve 8. Quad 1 gets the indices 4, 5, 6, 4, 6, 7.
  indexedQuads = std::bit_ceil(quads);
  std::vector<std::uint32_t> all;
  for (std::uint32_t quad = 0; quad < indexedQuads; ++quad) {
    for (const std::uint32_t corner : kQuadIndices) all.push_back(quad * 4 + corner);
  }
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices, all);
}

void QuadBatch::Apply(const QuadState& state) const {
  if (state.grey > 0) {
    greying.Use();
    glUniform1f(greying.Uniform("grey"), state.grey);
  } else {
    plain.Use();
  }
  glBindTexture(GL_TEXTURE_2D, state.texture);
  glScissor(state.clip.x, state.clip.y, state.clip.z - state.clip.x, state.clip.w - state.clip.y);
  SetEnabled(GL_BLEND, state.mode != QuadState::Mode::Replace);
  // Light gives under * (1 + source) when the source alpha is 0, as Pack makes it: 0.5 over 0.4
  // gives 0.6.
  glBlendFunc(state.mode == QuadState::Mode::Light ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace engine
