#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A sprite, or without one a plain rectangle. A sprite with borders is nine-sliced.
class Image : public Graphic {
 public:
  /// What a sprite without borders does in a rectangle of another shape.
  enum class Mode { Contain, Stretch, Cover };
  /// Which way a partly filled image grows. A sliced one gets shorter and keeps both its ends; any other is cut off.
  enum class FillFrom { Left, Right, Bottom, Top, Clockwise };

  const Ref<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(Ref<Sprite> value) { sprite = std::move(value); }
  /// Gives the object's `Widget` the sprite's own size.
  void SetNativeSize();

  /// The share that is shown, held to 0..1.
  float Fill() const { return fill; }
  void SetFill(float share);

  void Describe(Fields& fields) override;
  void Paint(Painter& painter, const Rect& rect, const Look& look) const override;

 private:
  Rect ShapedRect(const Rect& rect) const;

  Ref<Sprite> sprite;
  Mode mode = Mode::Contain;
  float fill = 1;
  FillFrom fillFrom = FillFrom::Left;
  float borderScale = 1;
  bool additive = false;
};

}  // namespace engine
