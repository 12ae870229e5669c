#pragma once

#include <chrono>
#include <cstddef>

#include "engine/models/mesh.h"
#include "engine/render/gl/render_target.h"

namespace engine {

struct DrawKit;

/// Draws once with each pairing of program and state that frames use, into small targets of its own, a few at a time.
///
/// A software driver builds a shader for each such pairing when it is first drawn with, which takes it from several
/// milliseconds to twenty. Spent in quiet frames, in the order in which the menu, the figures in it and the first room
/// need them, that work is done before a frame that shows something new has to wait for it.
class DriverWarmup {
 public:
  DriverWarmup();

  /// The sizes of the world's picture and of its place in the window, in pixels.
  struct WorldPicture {
    glm::ivec2 world;
    glm::ivec2 shown;
  };

  /// Draws the next pairings until `budget` is spent, and at least one. Leaves the window's framebuffer bound, with
  /// pixels that the next frame must cover.
  void Step(DrawKit& kit, std::chrono::steady_clock::duration budget, const WorldPicture& picture);
  bool IsDone() const;

 private:
  void Run(DrawKit& kit, std::size_t step, const WorldPicture& picture);

  Mesh triangle;
  /// As the world's picture and a band of its scenery, which are drawn into each other, and as the band's finer copy.
  RenderTarget plain;
  RenderTarget band;
  RenderTarget fine;
  MultisampleTarget samples;
  std::size_t next = 0;
};

}  // namespace engine
