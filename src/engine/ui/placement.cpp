/*
 * Works out where objects stand by going from the top of the tree downwards, each placement built
 * from its parent's. `Of` climbs to a canvas or a root by recursion and places each object on the
 * way back; `Children` goes one level down. Both end in `PlaceChild`, which takes the rectangle
 * from a layout's slot or else from the widget and `FittedSize`. Nothing is kept between calls, so
 * each call sees the tree as it is.
 */
#include "engine/ui/placement.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

const Layout* LayoutOf(const Object& object) {
  const Layout* layout = object.Get<Layout>();
  return layout && layout->IsEnabled() ? layout : nullptr;
}

/// The whole screen, as the object at the top of a tree sees it.
Placement PlaceTop(const Object& object) {
  const Canvas* canvas = object.Get<Canvas>();
  const float scale = canvas ? canvas->Scale() : 1;
  const Vec2 screen = Graphics::CanvasSize();
  const glm::mat3 toScreen = FlatTransform(screen * 0.5f, 0, Vec2(scale));
  // The origin lies in the middle of the screen, and the rectangle is measured in canvas units: at
  // a scale of 2, a screen 1920 wide is 960 across.
  return {const_cast<Object*>(&object), Rect::Around(Vec2(0), screen / scale), toScreen, toScreen};
}

Placement PlaceChild(const Placement& parent, const Object& child, const Rect* slot) {
  const Widget* widget = child.Get<Widget>();
  Rect rect;
  if (slot) {
    rect = *slot;
  } else {
    const Vec2 size = FittedSize(child, parent.rect.Size());
    rect = widget ? widget->RectIn(parent.rect, size) : Rect::Around(parent.rect.Center(), size);
  }
  const Vec2 pivot = widget ? rect.min + rect.Size() * widget->Pivot() : rect.Center();
  const Vec2 offset = Vec2(child.LocalPosition()) + (widget ? widget->AnchoredPosition() : Vec2(0));
  const Quat& turn = child.LocalRotation();
  // The angle about z alone: z and w of 0.7071 each give 90 degrees.
  const float degrees = turn.z == 0 ? 0 : glm::degrees(2 * std::atan2(turn.z, turn.w));
  const glm::mat3 toParent = FlatTransform(pivot + offset, degrees, child.LocalScale());
  // The rectangle moves into the child's own space: 100 by 40 with the pivot in its middle runs
  // from (-50, -20) to (50, 20).
  return {const_cast<Object*>(&child),
          {rect.min - pivot, rect.max - pivot},
          toParent,
          parent.toScreen * toParent,
          slot != nullptr};
}

}  // namespace

Placement Placement::Of(const Object& object) {
  if (object.Get<Canvas>()) return PlaceTop(object);
  if (!object.Parent()) {
    const Vec2 screen = Graphics::CanvasSize();
    return PlaceChild({nullptr, {Vec2(0), screen}}, object, nullptr);
  }
  const Placement parent = Of(*object.Parent());
  if (!LayoutOf(*parent.object) || !Layout::TakesRoom(object)) return PlaceChild(parent, object, nullptr);
  // A slot depends on the sizes of all the siblings, so the whole row is placed to find one. The
  // search must succeed: an object that takes room is active and not doomed, so `Children` lists
  // it.
  const std::vector<Placement> siblings = parent.Children();
  return *std::ranges::find(siblings, &object, &Placement::object);
}

std::vector<Placement> Placement::Children() const {
  std::vector<Placement> placements;
  if (object->Children().empty()) return placements;
  const Layout* layout = LayoutOf(*object);
  const std::vector<Rect> slots = layout ? layout->Arrange(rect) : std::vector<Rect>{};
  const Rect* slot = slots.data();
  placements.reserve(object->Children().size());
  for (const auto& child : object->Children()) {
    if (!child->IsActive() || child->IsDoomed()) continue;
    // `slot` moves on only for children that take room, which must match the count and order of
    // what `Arrange` returns.
    placements.push_back(PlaceChild(*this, *child, layout && Layout::TakesRoom(*child) ? slot++ : nullptr));
  }
  return placements;
}

Rect Placement::ScreenRect() const { return Transformed(toScreen, rect); }

bool Placement::Contains(Vec2 screenPoint) const {
  // A scale of zero has no inverse, and such an object contains no point.
  return glm::determinant(toScreen) != 0 && rect.Contains(Transformed(glm::inverse(toScreen), screenPoint));
}

Vec2 FittedSize(const Object& object, Vec2 parentSize) {
  const Widget* widget = object.Get<Widget>();
  Vec2 size = widget ? widget->SizeIn(parentSize) : parentSize;
  // Each element is given the size that the one before it returned, so their order can matter.
  ForEachElement(object, [&](const Element& element) { size = element.FitSize(size); });
  return size;
}

glm::mat3 FlatTransform(Vec2 offset, float degrees, Vec2 scale) {
  const float sine = degrees == 0 ? 0 : std::sin(glm::radians(degrees));
  const float cosine = degrees == 0 ? 1 : std::cos(glm::radians(degrees));
  return {Vec3(cosine, sine, 0) * scale.x, Vec3(-sine, cosine, 0) * scale.y, Vec3(offset, 1)};
}

Rect Transformed(const glm::mat3& transform, const Rect& rect) {
  const Vec2 size = rect.Size();
  // Adds up how far each side reaches along x and y: 100 by 40 turned by 90 degrees gives 40 by
  // 100.
  return Rect::Around(Transformed(transform, rect.Center()),
                      glm::abs(Vec2(transform[0])) * size.x + glm::abs(Vec2(transform[1])) * size.y);
}

}  // namespace engine
