#include "engine/ui/widget.h"

#include <glm/matrix.hpp>

#include "engine/assets/fields.h"
#include "engine/ui/placement.h"

namespace engine {

Vec2 Widget::Size() const { return Placement::Of(Owner()).rect.Size(); }

void Widget::SetSize(Vec2 value) {
  width = value.x;
  height = value.y;
}

Vec2 Widget::ScreenPosition() const { return Placement::Of(Owner()).toScreen[2]; }

void Widget::SetScreenPosition(Vec2 position) {
  const glm::mat3 parentToScreen = Owner().Parent() ? Placement::Of(*Owner().Parent()).toScreen : glm::mat3(1);
  if (glm::determinant(parentToScreen) == 0) return;
  at += Transformed(glm::inverse(parentToScreen), position) - LocalPosition();
}

Rect Widget::ScreenRect() const { return Placement::Of(Owner()).ScreenRect(); }

Vec2 Widget::LocalPosition() const { return Placement::Of(Owner()).toParent[2]; }

Vec2 Widget::SizeIn(Vec2 parentSize) const {
  const Vec2 fallback = size.value_or(glm::max(parentSize - Vec2(margin.x + margin.z, margin.y + margin.w), 0.0f));
  return {width.value_or(fallback.x), height.value_or(fallback.y)};
}

Rect Widget::RectIn(const Rect& parent, Vec2 fittedSize) const {
  // The margins hold only a side that stretches.
  const Vec2 stretches(!size && !width, !size && !height);
  const Rect room{parent.min + Vec2(margin.x, margin.w) * stretches, parent.max - Vec2(margin.z, margin.y) * stretches};
  const Vec2 corner = room.min + (room.Size() - fittedSize) * ShareOf(anchor);
  return {corner, corner + fittedSize};
}

void Widget::Describe(Fields& fields) {
  fields("anchor", anchor);
  fields("at", at);
  fields("size", size);
  fields("width", width);
  fields("height", height);
  fields("margin", margin);
  fields("pivot", pivot);
  fields("ignoresLayout", ignoresLayout);
}

}  // namespace engine
