/*
 * Follows one pointer from press to release. `pressed` holds the object under the press until it
 * is released or a scroll view takes over; from then on `dragged` holds the view instead. `Cancel`
 * ends whichever is set, and the other steps go through it, so that a handler hears of the end of
 * its press before a click, a drag or the next press.
 */
#include "engine/ui/pointer_router.h"

#include "engine/scene/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"

namespace engine {
namespace {

/// How far a press may wander and still be a click.
constexpr float kDragThreshold = 18;

Object* TopmostIn(const Placement& placement, Vec2 point) {
  bool catches = false;
  bool clips = false;
  ForEachElement(*placement.object, [&](const Element& element) {
    catches |= element.CatchesPointer();
    clips |= element.ClipsChildren();
  });
  const bool isInside = (catches || clips) && placement.Contains(point);
  // Outside a clipping object none of its children can be hit. Without clipping they are still
  // tried, as they may reach beyond their parent.
  if (clips && !isInside) return nullptr;
  const std::vector<Placement> children = placement.Children();
  // Later children count as lying above earlier ones, and all of them above their parent.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Object* hit = TopmostIn(*child, point)) return hit;
  }
  return catches && isInside ? placement.object : nullptr;
}

void Tell(const Object& object, void (PointerHandler::*callback)()) {
  for (PointerHandler* handler : object.GetAll<PointerHandler>()) {
    // Checked just before each call, since an earlier handler's callback may have switched this
    // one off.
    if (handler->IsLive()) Guarded(object.Name(), [&] { (handler->*callback)(); });
  }
}

ScrollView* ViewAround(const Object* object) {
  ScrollView* view = object ? object->GetInParents<ScrollView>() : nullptr;
  return view && view->IsLive() ? view : nullptr;
}

/// Of views within each other, the nearest that scrolls along the movement; failing that, the nearest.
ScrollView* ViewAlong(const Object* object, Vec2 movement) {
  const bool isSideways = std::abs(movement.x) > std::abs(movement.y);
  for (ScrollView* view = ViewAround(object); view; view = ViewAround(view->Owner().Parent())) {
    if (view->IsHorizontal() == isSideways) return view;
  }
  return ViewAround(object);
}

}  // namespace

Object* PointerRouter::ObjectAt(Vec2 point) {
  const std::vector<Canvas*>& canvases = Canvas::All();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (Object* hit = TopmostIn(Placement::Of((*canvas)->Owner()), point)) return hit;
  }
  return nullptr;
}

void PointerRouter::Press(Vec2 point) {
  Cancel();
  pressed = ObjectAt(point);
  pressPoint = lastPoint = point;
  if (TextInput* field = TextInput::Focused(); field && pressed != &field->Owner()) field->EndEdit();
  if (ScrollView* view = ViewAround(pressed.Get())) view->StopMovement();
  if (pressed) Tell(*pressed, &PointerHandler::OnPointerDown);
}

void PointerRouter::Move(Vec2 point) {
  const Vec2 delta = point - std::exchange(lastPoint, point);
  // Measured from where the press began, so a slow drift counts too: ten steps of 2 units make 20
  // and pass the threshold.
  if (pressed && glm::distance(point, pressPoint) > kDragThreshold) {
    if (ScrollView* view = ViewAlong(pressed.Get(), point - pressPoint)) {
      // Must come before `dragged` is set, which it would clear. It also clears `pressed`, so the
      // takeover happens once and no click follows.
      Cancel();
      dragged = view;
      view->BeginDrag();
    }
  }
  if (dragged && dragged->IsLive()) dragged->Drag(delta);
}

void PointerRouter::Release(Vec2 point) {
  // Kept here because `Cancel` clears `pressed`. After a drag it is already null, and there is no
  // click.
  const Ref<Object> target = pressed;
  Cancel();
  if (target && target == ObjectAt(point)) Tell(*target, &PointerHandler::OnClick);
}

void PointerRouter::Cancel() {
  // The member is emptied before the callbacks run, so one that cancels again does not end the
  // same press twice.
  if (const Ref<Object> target = std::exchange(pressed, nullptr)) Tell(*target, &PointerHandler::OnPointerUp);
  if (const Ref<ScrollView> view = std::exchange(dragged, nullptr)) view->EndDrag();
}

void PointerRouter::Wheel(Vec2 point, float notches) {
  // The movement counts as vertical, so a horizontal view scrolls only if no vertical one is
  // around the point.
  if (ScrollView* view = ViewAlong(ObjectAt(point), {0, notches})) view->Wheel(notches);
}

}  // namespace engine
