#pragma once

#include <glm/mat3x3.hpp>
#include <optional>
#include <span>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

class Camera;
class Font;
class Sprite;

/// How a picture is combined with what lies under it.
enum class Blend {
  Normal,
  Additive,
  /// Brightens in proportion to what is there, as a lamp does.
  Light,
};

/// Which way a partly shown sprite grows. `Clockwise` starts at twelve o'clock.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise };

/// The round pictures that need no asset.
enum class Spot {
  /// Bright in the middle and fading fast.
  Glow,
  /// Even in the middle, with a wide soft rim.
  Shadow,
};

struct SpriteStyle {
  Color tint{1, 1, 1, 1};
  /// Keeps the sprite's borders from stretching. They are drawn `borderScale` times their size, or smaller to fit.
  bool sliced = false;
  float borderScale = 1;
  /// The share that is shown, from 0 to 1.
  float fill = 1;
  FillMethod fillMethod = FillMethod::FromLeft;
  /// From 0, in colour, to 1, grey.
  float grey = 0;
  Blend blend = Blend::Normal;
};

/// A piece of one line of text in one colour.
struct TextRun {
  /// UTF-8.
  std::string_view text;
  /// Where the baseline starts.
  Vec2 position{0};
  Color color{1, 1, 1, 1};
  /// The colour at the baseline, for a gradient from `color` at the top of the capitals.
  std::optional<Color> bottomColor{};
};

/// What the runs of a text share. Lengths are in the painter's units; outline and shadow fade with a run's alpha.
struct TextStyle {
  /// Null is the default font.
  const Font* font = nullptr;
  float size = 32;
  float outlineWidth = 0;
  Color outlineColor{0.078f, 0.059f, 0.18f, 1};
  /// The shadow is a copy of the outlined text; there is none while its offset is zero.
  Vec2 shadowOffset{0};
  Color shadowColor{0.078f, 0.059f, 0.18f, 1};
};

struct RibbonPoint {
  Vec2 position{0};
  float width = 1;
  Color color{1, 1, 1, 1};
};

/// Draws flat things in the order of the calls. Its units are the canvas's: 1080 across, the origin at the bottom
/// left, y up.
class Painter {
 public:
  virtual ~Painter() = default;

  /// Places all that follows: a point (x, y) lands at `transform * (x, y, 1)` on the canvas.
  virtual void SetTransform(const glm::mat3& transform) = 0;
  /// Limits drawing to a rectangle of the canvas, within the limits already pushed. The transform does not apply.
  virtual void PushClip(const Rect& canvasRect) = 0;
  virtual void PopClip() = 0;

  /// A null sprite is a plain rectangle. An opaque one that covers the canvas does what `HideWorld` does.
  virtual void DrawSprite(const Sprite* sprite, const Rect& rect, const SpriteStyle& style) = 0;
  virtual void DrawSpot(Spot spot, const Rect& rect, Color color, Blend blend) = 0;
  /// A band with smooth edges through the points.
  virtual void DrawRibbon(std::span<const RibbonPoint> points, Blend blend) = 0;
  /// All shadows are drawn first, then all outlines, so that no run spoils its neighbour.
  virtual void DrawText(std::span<const TextRun> runs, const TextStyle& style) = 0;
  /// What the camera sees, over its background colour (which may be clear). The rectangle's height shows twice the
  /// camera's orthographic size.
  virtual void DrawCamera(const Camera& camera, const Rect& rect, Color tint) = 0;

  /// Promises that the interface covers the canvas in this frame, so the world need not be drawn.
  virtual void HideWorld() = 0;
};

}  // namespace engine
