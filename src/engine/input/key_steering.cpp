/*
 * Turns arrow keys into a press and a drag of the shared finger. Each step lifts a finger that the
 * keys no longer need, presses when the area is open and enough time has passed, and then drags
 * from the origin of the press.
 */
#include "engine/input/key_steering.h"

#include "engine/input/steering_area.h"
#include "engine/time/time.h"

namespace engine {
namespace {

bool IsOpenAt(const SteeringArea& area, Vec2 point) { return PointerRouter::ObjectAt(point) == &area.Owner(); }

}  // namespace

void KeySteering::Step(Finger& finger, Vec2 direction, bool doublePress) {
  const SteeringArea* area = SteeringArea::Current();
  if (area && doublePress) PressTwice(finger, *area);
  const bool steers = area && direction != Vec2(0);
  if (holdsFinger && (!steers || wasReset)) Lift(finger);
  if (!steers) return;

  // The joystick's own timer runs later in the frame, so it must have run out by the frame before.
  const bool wouldDouble = Time::SinceStart() - Time::Delta() - pressedAt < area->DoublePressSeconds() + 0.001f;
  // With 0.15 s for a double press and frames of 0.02 s, the arrows wait at least 0.171 s after
  // the last press.
  if (!finger.isHeld && !wouldDouble && IsOpenAt(*area, area->PressPoint())) {
    Press(finger, area->PressPoint());
    holdsFinger = true;
  }
  // Normalising keeps a diagonal as long as a straight drag: a reach of 200 gives about 141 on
  // each axis.
  if (holdsFinger) finger.Move(origin + glm::normalize(direction) * area->Reach());
}

void KeySteering::YieldToMouse(Finger& finger, Vec2 point) {
  if (holdsFinger) Lift(finger);
  origin = point;
  pressedAt = Time::SinceStart();
}

void KeySteering::PressTwice(Finger& finger, const SteeringArea& area) {
  const bool wasHeld = finger.isHeld;
  const Vec2 point = wasHeld ? origin : area.PressPoint();
  const Vec2 draggedTo = finger.position;
  if (!IsOpenAt(area, point)) return;
  // The finger stays down after the second press. A drag under way then resumes, still owned by
  // whoever held it.
  for (int press = 0; press < 2; ++press) {
    finger.Release(false);
    Press(finger, point);
  }
  if (wasHeld) return finger.Move(draggedTo);
  holdsFinger = true;
}

void KeySteering::Press(Finger& finger, Vec2 point) {
  origin = point;
  pressedAt = Time::SinceStart();
  wasReset = false;
  finger.Press(point);
}

void KeySteering::Lift(Finger& finger) {
  holdsFinger = false;
  finger.Release(false);
}

}  // namespace engine
