/*
 * Draws a handle whose length and place come from the scroll view on every paint; it keeps no
 * position of its own.
 */
#include "engine/ui/scrollbar.h"

#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/render/painter.h"
#include "engine/ui/scroll_view.h"

namespace engine {

float Scrollbar::Value() const { return view->IsHorizontal() ? view->Progress() : 1 - view->Progress(); }

// Given for both axes, as the view reads only its own.
void Scrollbar::SetValue(float value) { view->SetNormalizedPosition(Vec2(value)); }

void Scrollbar::Describe(Fields& fields) {
  fields.Required("view", view);
  fields("handle", handle);
}

void Scrollbar::Paint(Painter& painter, const Rect& rect, const Look& look) const {
  constexpr float kShortestShare = 0.08f;
  // Without a sprite the share is 1, and nothing is drawn.
  const float share = handle ? std::max(view->VisibleShare(), kShortestShare) : 1;
  if (share >= 1) return;
  const Vec2 size = rect.Size() * (view->IsHorizontal() ? Vec2(share, 1) : Vec2(1, share));
  // The handle travels only the space it leaves free: at a share of 0.25 on a bar of 200, that is
  // 150.
  const Vec2 corner = rect.min + (rect.Size() - size) * Value();
  painter.DrawSprite(handle.Get(), {corner, corner + size}, {.tint = kWhite.WithAlpha(look.alpha), .sliced = true});
}

}  // namespace engine
