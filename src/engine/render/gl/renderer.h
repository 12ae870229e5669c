#pragma once

#include <deque>

#include "engine/render/gl/camera_pass.h"
#include "engine/render/gl/draw_kit.h"

namespace engine {

/// The part of the window that shows the canvas, in pixels from the bottom left.
struct Viewport {
  glm::ivec2 origin{0};
  glm::ivec2 size{1};

  bool operator==(const Viewport&) const = default;
};

/// Composes a frame in the window's framebuffer: the main camera's picture, then the interface.
class Renderer {
 public:
  /// Returns false, having drawn nothing, when the frame would be the same as the last one.
  bool Draw(const Viewport& viewport, bool withInterface);
  /// Makes the next frame count as changed.
  void Invalidate() { shownInterface.Clear(); }

 private:
  /// Fills `interface`, and returns whether that hides the world.
  bool RecordInterface(const Viewport& viewport);
  void DrawWorld(const Camera& camera, const Viewport& viewport);
  GLuint DrawInset(const Camera& camera, glm::ivec2 pixelSize, float density);

  DrawKit kit;
  CameraPass world;
  /// For the cameras that the interface shows, in the order it asks for them.
  std::deque<CameraPass> insets;
  std::size_t insetsDrawn = 0;
  QuadList interface;
  /// What is in the window, if that is nothing but interface.
  QuadList shownInterface;
};

}  // namespace engine
