#pragma once

#include <glm/mat3x3.hpp>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/element.h"

namespace engine {

/// Where an object of the interface stands. Its own space has its pivot at the origin.
struct Placement {
  Object* object = nullptr;
  Rect rect;
  glm::mat3 toParent{1};
  glm::mat3 toScreen{1};
  /// A layout gave it its place, so nothing of it lies far outside its rectangle.
  bool isLaidOut = false;

  /// Works its way down from the object's canvas. The object need not be active.
  static Placement Of(const Object& object);
  /// The active children, in their order.
  std::vector<Placement> Children() const;

  Rect ScreenRect() const;
  bool Contains(Vec2 screenPoint) const;
};

/// The size of an object in a parent of that size, once its elements have fitted it.
Vec2 FittedSize(const Object& object, Vec2 parentSize);

/// Scales, then turns anticlockwise, then moves.
glm::mat3 FlatTransform(Vec2 offset, float degrees, Vec2 scale);
inline Vec2 Transformed(const glm::mat3& transform, Vec2 point) { return transform * Vec3(point, 1); }
/// The upright box around a transformed rectangle.
Rect Transformed(const glm::mat3& transform, const Rect& rect);

template <class Use>
void ForEachElement(const Object& object, Use use) {
  for (const auto& component : object.Components()) {
    auto* element = dynamic_cast<Element*>(component.get());
    if (element && element->IsEnabled()) use(*element);
  }
}

}  // namespace engine
