#pragma once

#include <functional>

#include "engine/render/gl/picture_cache.h"
#include "engine/render/gl/quad_batch.h"
#include "engine/render/painter.h"

namespace engine {

/// The painter behind both the interface and the world's flat things. It draws nothing itself: it fills a list of
/// quads.
class QuadPainter final : public Painter {
 public:
  /// Renders a camera's view at a size in pixels and returns the texture.
  using CameraSource = std::function<GLuint(const Camera&, glm::ivec2)>;

  /// The canvas is stretched over a viewport of that place and size, in pixels. The list is emptied.
  QuadPainter(PictureCache& pictures, QuadList& list, Vec2 canvasSize, glm::ivec2 pixelOrigin, glm::ivec2 pixelSize,
              CameraSource cameraSource = {});

  void SetTransform(const glm::mat3& value) override;
  void PushClip(const Rect& canvasRect) override;
  void PopClip() override;
  void DrawSprite(const Sprite* sprite, const Rect& rect, const SpriteStyle& style) override;
  void DrawSpot(Spot spot, const Rect& rect, Color color, Blend blend) override;
  void DrawRibbon(std::span<const RibbonPoint> points, Blend blend) override;
  void DrawText(std::span<const TextRun> runs, const TextStyle& style) override;
  void DrawCamera(const Camera& camera, const Rect& rect, Color tint) override;
  void HideWorld() override { worldHidden = true; }

  bool IsWorldHidden() const { return worldHidden; }
  /// Whether a picture that may hide all under it was not made yet, so that the list is right only in what it shows:
  /// it should be painted again once the pictures are in.
  bool IsUnsure() const { return isUnsure; }

 private:
  using PackedColor = std::array<std::uint8_t, 4>;
  enum class TextLayer { Shadow, Outline, Face };

  QuadState StateFor(const TextureRegion& region, Blend blend) const;
  QuadVertex Vertex(Vec2 point, Vec2 uv, PackedColor color) const;
  Rect OnCanvas(const Rect& rect) const;
  bool IsClippedAway(const Rect& rect) const;
  bool CoversCanvas(const Rect& rect) const;
  /// The pixels that a unit along each of the painter's axes covers. Shrinking does not count, so that a panel that
  /// pops in is rasterised once and not at every size on its way.
  Vec2 PixelScale() const {
    return glm::max(Vec2(glm::length(Vec2(transform[0])), glm::length(Vec2(transform[1]))), 1.0f) * density;
  }

  void AddRect(const QuadState& state, const Rect& rect, const TextureRegion& region, PackedColor bottom,
               PackedColor top);
  void AddSweep(const QuadState& state, const Rect& rect, const TextureRegion& region, PackedColor color, float share);
  void AddRun(const TextRun& run, const TextStyle& style, TextLayer layer);

  PictureCache& pictures;
  QuadList& list;
  Vec2 canvasSize;
  glm::ivec2 pixelOrigin;
  /// Pixels to a canvas unit.
  Vec2 density;
  CameraSource cameraSource;
  glm::mat3 transform{1};
  /// Never empty: the first is the canvas.
  std::vector<Rect> clips;
  bool worldHidden = false;
  bool isUnsure = false;
};

}  // namespace engine
