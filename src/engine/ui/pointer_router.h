#pragma once

#include <vector>

#include "engine/math/vectors.h"
#include "engine/scene/object.h"

namespace engine {

class PointerHandler;
class ScrollView;

/// Hands the pointer's doings to the interface: a press to the topmost object that catches it, and a drag or the wheel
/// to the scroll view around that object, which then takes the pointer over.
class PointerRouter {
 public:
  /// The topmost object that catches the pointer at a point of the screen, if any.
  static Object* ObjectAt(Vec2 point);

  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(Vec2 point);
  /// Ends a press without a click.
  void Cancel();
  void Wheel(Vec2 point, float notches);

 private:
  Ref<Object> pressed;
  Ref<ScrollView> dragged;
  Vec2 pressPoint{0};
  Vec2 lastPoint{0};
};

}  // namespace engine
