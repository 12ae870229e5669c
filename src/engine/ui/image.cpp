/*
 * Draws a sprite or a plain rectangle, whole or partly filled. A sliced sprite is filled by
 * shortening its rectangle before drawing; any other is first shaped by `mode` and then cut off by
 * the painter.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/painter.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

// Cuts from the side opposite to `from`: 200 wide with a share of 0.25 from the left loses 150 on
// the right. `Clockwise` matches no branch and leaves the rectangle whole.
Rect Shortened(Rect rect, Image::FillFrom from, float share) {
  const Vec2 cut = rect.Size() * (1 - share);
  if (from == Image::FillFrom::Left) rect.max.x -= cut.x;
  if (from == Image::FillFrom::Right) rect.min.x += cut.x;
  if (from == Image::FillFrom::Bottom) rect.max.y -= cut.y;
  if (from == Image::FillFrom::Top) rect.min.y += cut.y;
  return rect;
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) Owner().Require<Widget>().SetSize(sprite->Size());
}

// The comparison is false for NaN too, which thus becomes 0.
void Image::SetFill(float share) { fill = share > 0 ? std::min(share, 1.0f) : 0; }

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite);
  fields("mode", mode);
  fields("fill", fill);
  fields("fillFrom", fillFrom);
  fields("borderScale", borderScale);
  fields("additive", additive);
}

void Image::Paint(Painter& painter, const Rect& rect, const Look& look) const {
  if (Alpha() <= 0 || fill <= 0) return;
  SpriteStyle style{.tint = GetColor().WithAlpha(Alpha() * look.alpha),
                    .sliced = sprite && sprite->IsSliced(),
                    .borderScale = borderScale,
                    .grey = look.grey,
                    .blend = additive ? Blend::Additive : Blend::Normal};
  if (style.sliced) return painter.DrawSprite(sprite.Get(), Shortened(rect, fillFrom, fill), style);
  style.fill = fill;
  // Converted by number, so `FillFrom` and `FillMethod` must list their values in the same order.
  style.fillMethod = static_cast<FillMethod>(fillFrom);
  painter.DrawSprite(sprite.Get(), ShapedRect(rect), style);
}

Rect Image::ShapedRect(const Rect& rect) const {
  if (!sprite || mode == Mode::Stretch) return rect;
  const Vec2 fit = rect.Size() / sprite->Size();
  // A sprite of 100 by 50 in a square of 200 fits 2 and 4 times. Contain takes 2 and gives 200 by
  // 100; Cover takes 4 and gives 400 by 200, which sticks out at the sides.
  const float scale = mode == Mode::Cover ? std::max(fit.x, fit.y) : std::min(fit.x, fit.y);
  return Rect::Around(rect.Center(), sprite->Size() * scale);
}

}  // namespace engine
