/*
 * Keeps the scroll position in the content's anchored position: an offset of 0 at the top or left,
 * growing to `Range` at the other end. Dragging sets the offset directly, while `OnFrame` measures
 * the speed; after that `OnFrame` moves the content by the glide, the rest of the wheel's distance
 * and the spring at the ends. Setting a position from code stops the glide and the wheel.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/time/time.h"
#include "engine/ui/placement.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

// Rates are the number of times a second that a quantity falls to about a third.
constexpr float kGlideRate = 2.6f;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 16;
constexpr float kSpeedFollowRate = 25;
constexpr float kRestingSpeed = 8;
/// The share of a drag that moves the content once it is past an end.
constexpr float kOverdrag = 0.35f;

// Being exponential, it does not depend on the frame rate: two frames of 8 ms fade as much as one
// of 16.
float Faded(float rate) { return std::exp(-rate * Time::UnscaledDelta()); }

}  // namespace

Vec2 ScrollView::NormalizedPosition() const { return horizontal ? Vec2(Progress(), 0) : Vec2(0, 1 - Progress()); }

void ScrollView::SetNormalizedPosition(Vec2 position) { SetProgress(horizontal ? position.x : 1 - position.y); }

float ScrollView::Progress() const {
  const float range = Range();
  return range > 0 ? std::clamp(Offset() / range, 0.0f, 1.0f) : 0;
}

void ScrollView::SetProgress(float progress) {
  speed = wheelLeft = 0;
  SetOffset(std::clamp(progress, 0.0f, 1.0f) * Range());
}

float ScrollView::VisibleShare() const {
  const float window = Along(Placement::Of(Owner()).rect.Size());
  // A window of 300 on a content of 1200 has a range of 900 and shows 0.25. The lower bound avoids
  // dividing by zero.
  return window / std::max(window + Range(), 1.0f);
}

void ScrollView::Reveal(const Object& descendant) {
  const Rect window = Placement::Of(Owner()).ScreenRect();
  const Rect target = Placement::Of(descendant).ScreenRect();
  // Only the parts that stick out count: a target 50 below the window gives a shift of 50 upwards.
  const Vec2 shift = glm::max(window.min - target.min, 0.0f) - glm::max(target.max - window.max, 0.0f);
  speed = wheelLeft = 0;
  SetOffset(std::clamp(Offset() + FromScreen(shift), 0.0f, Range()));
}

void ScrollView::BeginDrag() {
  isDragged = true;
  speed = wheelLeft = 0;
  Raise(onBeginDrag, dragBegan);
}

void ScrollView::Drag(Vec2 delta) {
  const bool isPastEnd = Offset() < 0 || Offset() > Range();
  const float step = FromScreen(delta) * (isPastEnd ? kOverdrag : 1);
  SetOffset(Offset() + step);
  // Several movements may come in one frame; `OnFrame` takes their sum for the speed.
  draggedThisFrame += step;
}

void ScrollView::EndDrag() {
  if (!std::exchange(isDragged, false)) return;
  draggedThisFrame = 0;
  if (!inertia) speed = 0;
  Raise(onEndDrag, dragEnded);
}

void ScrollView::Wheel(float notches) {
  if (isDragged) return;
  // Counts from where the wheel was already heading, so quick notches add up: two of 220 lead to
  // 440 if the range allows. This is read before `BeginDrag`, which clears `wheelLeft`.
  const float goal = std::clamp(Offset() + wheelLeft - notches * wheelStep, 0.0f, Range());
  BeginDrag();
  wheelLeft = goal - Offset();
  EndDrag();
}

void ScrollView::Describe(Fields& fields) {
  fields.Required("content", content);
  fields("horizontal", horizontal);
  fields("inertia", inertia);
  fields("wheelStep", wheelStep);
  fields("onBeginDrag", onBeginDrag);
  fields("onEndDrag", onEndDrag);
}

void ScrollView::OnFrame() {
  const float seconds = Time::UnscaledDelta();
  if (seconds <= 0) return;
  if (isDragged) {
    // Blends in the newest speed, so holding still before letting go lets the speed die away.
    speed = glm::mix(std::exchange(draggedThisFrame, 0) / seconds, speed, Faded(kSpeedFollowRate));
    return;
  }
  // Any other offset goes on, so that content is drawn back when its range shrinks.
  if (speed == 0 && wheelLeft == 0 && Offset() == 0) return;

  const float wheelRest = std::abs(wheelLeft) < 1 ? 0 : wheelLeft * Faded(kWheelRate);
  // Moves by what the wheel's distance loses in this frame: 220 fading to 165 moves 55. Less than
  // 1 is moved at once.
  const float offset = Offset() + speed * seconds + std::exchange(wheelLeft, wheelRest) - wheelRest;
  const float inside = std::clamp(offset, 0.0f, Range());
  const float beyond = (offset - inside) * Faded(kSpringRate);
  SetOffset(inside + (std::abs(beyond) < 0.5f ? 0 : beyond));
  // Past an end the speed dies about ten times faster, or the glide would work against the spring.
  speed *= Faded(offset == inside ? kGlideRate : kSpringRate * 2);
  if (std::abs(speed) < kRestingSpeed) speed = 0;
}

void ScrollView::OnDisable() {
  isDragged = false;
  speed = wheelLeft = 0;
}

float ScrollView::Offset() const { return glm::dot(content->AnchoredPosition(), Axis()); }

void ScrollView::SetOffset(float offset) {
  Vec2 position = content->AnchoredPosition();
  // Scrolling onwards moves the content left, hence the minus, or up.
  position[horizontal ? 0 : 1] = horizontal ? -offset : offset;
  content->SetAnchoredPosition(position);
}

float ScrollView::Range() const { return std::max(Along(content->Size() - Placement::Of(Owner()).rect.Size()), 0.0f); }

float ScrollView::FromScreen(Vec2 delta) const {
  const float scale = glm::length(Vec2(Placement::Of(Owner()).toScreen[0]));
  return scale > 0 ? glm::dot(delta, Axis()) / scale : 0;
}

}  // namespace engine
