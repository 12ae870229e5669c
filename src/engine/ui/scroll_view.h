#pragma once

#include "engine/ui/pointer_handler.h"

namespace engine {

class Widget;

/// A window on a larger child, moved by dragging and by the wheel; it glides on after a drag and springs back from its
/// ends. The content is anchored `Top`, or `Left` when the view is horizontal. It runs on real time.
class ScrollView : public PointerHandler {
 public:
  /// From 0 to 1 along its axis: x is 0 at the left end, y is 1 at the top.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  /// From 0 at the top or the left end to 1 at the other.
  float Progress() const;
  void SetProgress(float progress);
  /// How much of the content is in view, at most 1.
  float VisibleShare() const;
  /// Scrolls no further than it takes to show the whole of something in its content.
  void Reveal(const Object& descendant);

  /// Of the content, in units a second.
  Vec2 Velocity() const { return Axis() * speed; }
  void SetVelocity(Vec2 velocity) { speed = glm::dot(velocity, Axis()); }
  void StopMovement() { speed = 0; }
  bool IsHorizontal() const { return horizontal; }

  Hook<> dragBegan;
  Hook<> dragEnded;

  // What the pointer does to it, in screen units.
  void BeginDrag();
  void Drag(Vec2 delta);
  void EndDrag();
  /// A turn of the wheel counts as a short drag.
  void Wheel(float notches);

  void Describe(Fields& fields) override;
  bool ClipsChildren() const override { return true; }

 private:
  void OnFrame() override;
  void OnDisable() override;

  /// The way that the content moves when it is scrolled onwards.
  Vec2 Axis() const { return horizontal ? Vec2(-1, 0) : Vec2(0, 1); }
  float Along(Vec2 size) const { return horizontal ? size.x : size.y; }
  float Offset() const;
  void SetOffset(float offset);
  float Range() const;
  /// How far onwards a movement on the screen scrolls.
  float FromScreen(Vec2 delta) const;

  Ref<Widget> content;
  bool horizontal = false;
  bool inertia = true;
  /// How far one notch of the wheel scrolls.
  float wheelStep = 220;
  std::vector<Call> onBeginDrag;
  std::vector<Call> onEndDrag;

  float speed = 0;
  float draggedThisFrame = 0;
  float wheelLeft = 0;
  bool isDragged = false;
};

}  // namespace engine
