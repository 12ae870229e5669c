/*
 * Keeps the enabled canvases sorted and paints them in that order, each as a tree walked from its
 * root. Transform, look and clip are handed down the recursion, so nothing is kept between frames.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"
#include "engine/scene/state.h"
#include "engine/ui/placement.h"

namespace engine {
namespace {

/// How far a badge or a glow may stick out of a laid-out cell and still be drawn while the cell is out of view.
constexpr float kOverhang = 100;

struct CanvasList {
  std::vector<Canvas*> live;
};

void PaintTree(Painter& painter, const Placement& placement, const glm::mat3& parentTransform, const Look& parentLook,
               Rect clip) {
  // Only alpha and grey are inherited this way. Offset, scale and degrees already reach the
  // children through `parentTransform` and would count twice if copied.
  Look look{.alpha = parentLook.alpha, .grey = parentLook.grey};
  // Every element restyles before one paints, so that a fade also covers the elements that come
  // before it on the same object.
  ForEachElement(*placement.object, [&](const Element& element) { element.Restyle(look); });
  if (look.alpha <= 0 || look.scale == 0) return;

  const glm::mat3 transform =
      parentTransform * placement.toParent * FlatTransform(look.offset, look.degrees, Vec2(look.scale));
  bool clips = false;
  painter.SetTransform(transform);
  ForEachElement(*placement.object, [&](const Element& element) {
    element.Paint(painter, placement.rect, look);
    clips |= element.ClipsChildren();
  });

  if (clips) {
    // `clip` is this call's own copy: it narrows for the children and leaves the siblings of this
    // object alone.
    clip = clip.Overlap(Transformed(transform, placement.rect));
    painter.PushClip(clip);
  }
  const Rect near{clip.min - kOverhang, clip.max + kOverhang};
  for (const Placement& child : placement.Children()) {
    // Only laid-out children are skipped, by their own rectangle; others may have children far
    // outside theirs. With a clip that ends at 500, a cell that begins at 590 is still walked.
    if (child.isLaidOut && near.Overlap(Transformed(transform * child.toParent, child.rect)).IsEmpty()) continue;
    PaintTree(painter, child, transform, look, clip);
  }
  if (clips) painter.PopClip();
}

}  // namespace

const std::vector<Canvas*>& Canvas::All() { return State<CanvasList>().live; }

float Canvas::Scale() const {
  // The tighter side decides: 1440 by 1920 against 1080 by 1920 gives 1.33 and 1, so the scale is
  // 1.
  const Vec2 fit = Graphics::CanvasSize() / designSize;
  return std::min(fit.x, fit.y);
}

void Canvas::Describe(Fields& fields) {
  fields("order", order);
  fields("designSize", designSize);
}

void Canvas::OnEnable() {
  std::vector<Canvas*>& live = State<CanvasList>().live;
  // Among equals the one enabled last goes to the end, and so is drawn on top.
  live.insert(std::ranges::upper_bound(live, order, {}, &Canvas::order), this);
}

void Canvas::OnDisable() { std::erase(State<CanvasList>().live, this); }

void PaintInterface(Painter& painter) {
  for (const Canvas* canvas : Canvas::All()) {
    PaintTree(painter, Placement::Of(canvas->Owner()), glm::mat3(1), {}, {Vec2(0), Graphics::CanvasSize()});
  }
}

}  // namespace engine
