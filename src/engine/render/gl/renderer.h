#pragma once

#include <chrono>
#include <deque>
#include <optional>

#include "engine/render/gl/camera_pass.h"
#include "engine/render/gl/draw_kit.h"
#include "engine/render/gl/driver_warmup.h"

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
  /// Resolves a few samples, so that the driver makes now what it would otherwise make in the first frame that shows
  /// a smooth figure, and that takes it longer than several frames. Call it once the GL context is current.
  static void PrepareDriver();

  /// Returns false, having drawn nothing, when the frame would be the same as the last one, or when it `mayKeepLast`
  /// and the pictures of its interface are not all made within a share of a frame: the window then keeps the last one
  /// a frame longer, and the pictures go on being made.
  bool Draw(const Viewport& viewport, bool withInterface, bool mayKeepLast = false);
  /// Makes the next frame count as changed.
  void Invalidate() { shownInterface.Clear(); }

 private:
  struct Recorded {
    bool hidesWorld = false;
    bool isUnsure = false;
  };

  /// Fills `interface`.
  Recorded RecordInterface(const Viewport& viewport);
  void DrawWorld(const Camera& camera, const Viewport& viewport);
  /// Counts the frames since the world was drawn, and makes ready some of its scenery while the interface hides it:
  /// a band at least, and more while the frame that `began` then has time to spare.
  void SpendFrameWithoutWorld(bool worldHidden, const Viewport& viewport, std::chrono::steady_clock::time_point began);
  /// Starts a moment of the world hidden when the game says that it shows soon. The frame in which it says so is the
  /// one that made that world, and busy enough: it returns true, and the making ready begins in the next.
  bool TakeWorldNews();
  /// In frames after the first picture that have time to spare, until it is done.
  void WarmUpDriver(std::chrono::steady_clock::time_point began, const Viewport& viewport);
  GLuint DrawInset(const Camera& camera, glm::ivec2 pixelSize, float density);
  /// A window that has never had a picture has no last one to keep: it gets the first frame that waited, as soon as
  /// that frame's own pictures are in, so that pictures which came into view while it waited do not hold it back.
  /// That frame must be all interface.
  bool ShowFirstThatWaited(const Viewport& viewport, bool isStill);

  DrawKit kit;
  CameraPass world;
  /// For the cameras that the interface shows, in the order it asks for them.
  std::deque<CameraPass> insets;
  std::size_t insetsDrawn = 0;
  QuadList interface;
  /// What is in the window, if that is nothing but interface.
  QuadList shownInterface;
  std::optional<QuadList> firstThatWaited;
  std::optional<DriverWarmup> warmup;
  bool isWarm = false;
  bool hasShown = false;
  /// Since the world was last drawn; -1 until it first is.
  int framesHidden = -1;
  /// Whether the world has been drawn unseen in this moment of being hidden.
  bool hasRehearsed = false;
};

}  // namespace engine
