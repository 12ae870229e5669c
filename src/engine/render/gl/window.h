#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "engine/render/display.h"

struct SDL_Window;

namespace engine {

/// A desktop window, or its stand-in for tools, with a current OpenGL ES 3.0 context.
class Window {
 public:
  /// Throws, with one line for the player, when there is no display or no GL.
  explicit Window(const DisplayOptions& options);

  /// In pixels, of which a dense screen has several to each unit of `Size`.
  glm::ivec2 PixelSize() const;
  /// In the units of pointer positions.
  glm::ivec2 Size() const;
  bool IsMinimised() const;
  void SetIcon(Picture icon);
  void Present();

 private:
  /// Keeps SDL's video half running.
  struct Video {
    explicit Video(bool offscreen);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  bool isOffscreen;
  /// Until its first picture, when it is shown with it.
  bool isHidden;
};

}  // namespace engine
