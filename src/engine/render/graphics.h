#pragma once

#include <functional>

#include "engine/math/vectors.h"
#include "engine/render/picture.h"

namespace engine {

/// The screen as the game sees it, with or without a display. It is as large as the canvas, whatever the window's size.
class Graphics {
 public:
  static constexpr Vec2 kUsualCanvas{1080, 1920};
  static constexpr int kBestQuality = 2;

  /// Always 1080 wide; the height is fixed at launch.
  static Vec2 CanvasSize();
  static void SetCanvasSize(Vec2 size);

  /// The world's resolution as a share of the canvas's. It never gets more pixels than the window has, and the
  /// interface always gets them all.
  static float RenderScale();
  static void SetRenderScale(float scale);

  /// 0 has hard edges and half the particles, 1 smooth edges, 2 also the effects that are only atmosphere.
  static int QualityLevel();
  static void SetQualityLevel(int level);

  /// How many frames a second the window runs at, by sleeping: it never waits for the display's own refresh.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// Whether the window holds off the screen saver.
  static bool KeepsScreenAwake();
  static void SetKeepsScreenAwake(bool keepsAwake);

  /// Says that the world, which an opaque cover hides, shows in a moment, however long it has been hidden: as when a
  /// run begins behind the opening cover. The display then makes its scenery ready behind that cover.
  static void ExpectWorldSoon();
  /// Whether that was said since the last call.
  static bool TakeWorldExpectedSoon();
  /// The picture as it would be drawn now. With no display it is black, and half the canvas's size.
  static Picture Capture(bool withInterface = true);
  static void SetCaptureSource(std::function<Picture(bool withInterface)> source);
};

}  // namespace engine
