#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/gl/gl_name.h"
#include "engine/render/gl/program.h"

namespace engine {

struct QuadVertex {
  /// From -1 to 1 across the viewport.
  glm::vec3 position;
  glm::vec2 uv;
  /// Premultiplied; with no alpha it adds to what is under it.
  std::array<std::uint8_t, 4> color;

  bool operator==(const QuadVertex&) const = default;
};

/// What quads must share to be drawn in one call.
struct QuadState {
  enum class Mode { Over, Replace, Light };

  GLuint texture = 0;
  Mode mode = Mode::Over;
  float grey = 0;
  /// Left, bottom, right and top, in pixels of the framebuffer.
  glm::ivec4 clip{0};

  bool operator==(const QuadState&) const = default;
};

/// Textured quads in drawing order, grouped into as few calls as that order allows.
struct QuadList {
  struct Run {
    QuadState state;
    int quads = 0;

    bool operator==(const Run&) const = default;
  };

  std::vector<QuadVertex> vertices;
  std::vector<Run> runs;

  /// The corners go round the quad.
  void Add(const QuadState& state, const std::array<QuadVertex, 4>& corners);
  void Clear();
  bool operator==(const QuadList&) const = default;
};

/// Draws lists of quads into the bound framebuffer.
class QuadBatch {
 public:
  QuadBatch();

  /// Depth is never written.
  void Draw(const QuadList& list, bool testDepth = false);

 private:
  void ReserveIndices(std::size_t quads);
  void Apply(const QuadState& state) const;

  Program plain;
  Program greying;
  GlVertexArray layout;
  GlBuffer vertices;
  GlBuffer indices;
  std::size_t indexedQuads = 0;
};

}  // namespace engine
