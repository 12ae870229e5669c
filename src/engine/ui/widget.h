#pragma once

#include <optional>

#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/ui/anchor.h"

namespace engine {

/// An object's rectangle in the interface, with y up. An object without one fills its parent.
///
///     Widget: {size: [300, 80]}                             # In the middle of the parent.
///     Widget: {anchor: TopLeft, at: [40, -40], size: 96}    # Its top left corner 40 in from the parent's.
///     Widget: {anchor: Bottom, height: 200, margin: 40}     # A side that is not given stretches, within the margins.
///
/// It turns and scales about its pivot with its object's z rotation and scale, and its object's local position moves
/// it further. Inside a `Layout` the layout chooses the place, and `at` is an offset from there. Every answer is worked
/// out when it is asked for, so there is never a stale layout to bring up to date.
class Widget : public Component {
 public:
  Vec2 AnchoredPosition() const { return at; }
  void SetAnchoredPosition(Vec2 position) { at = position; }

  Vec2 Size() const;
  /// From then on it no longer stretches.
  void SetSize(Vec2 value);
  void SetWidth(float value) { width = value; }
  void SetHeight(float value) { height = value; }

  /// Where its pivot is on the screen, in the units of `Input::PointerPosition`.
  Vec2 ScreenPosition() const;
  void SetScreenPosition(Vec2 position);
  /// The upright box around it on the screen.
  Rect ScreenRect() const;
  /// Where its pivot is, seen from its parent's pivot.
  Vec2 LocalPosition() const;

  /// Its rectangle in its parent's, before any element has fitted it and without `at`.
  Vec2 SizeIn(Vec2 parentSize) const;
  Rect RectIn(const Rect& parent, Vec2 fittedSize) const;
  Vec2 Pivot() const { return pivot; }
  /// Whether its parent's `Layout` leaves it where it is.
  bool IgnoresLayout() const { return ignoresLayout; }

  void Describe(Fields& fields) override;

 private:
  Anchor anchor = Anchor::Center;
  Vec2 at{0};
  /// Both sides at once; `width` and `height` win over it.
  std::optional<Vec2> size;
  std::optional<float> width;
  std::optional<float> height;
  /// Left, top, right, bottom.
  Vec4 margin{0};
  Vec2 pivot{0.5f};
  bool ignoresLayout = false;
};

}  // namespace engine
