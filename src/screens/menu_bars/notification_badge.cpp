/*
 * Pulses a widget's size in physics steps: one phase of 0.15 seconds makes it about 11 wider and
 * 19 lower, the next undoes that.
 */
#include "screens/menu_bars/notification_badge.h"

#include "engine/time/time.h"
#include "engine/ui/widget.h"

namespace Scripts {

constexpr float kPhaseSeconds = 0.15f;
/// In units a second, while it is squashed.
constexpr engine::Vec2 kSquashSpeed{75, -125};

void NotificationBadge::OnCreate() {
  objectTransform = Owner().Require<engine::Widget>();
  startScale = objectTransform->Size();
}

void NotificationBadge::OnPhysicsStep() {
  localTime += engine::Time::Delta();
  transformedScale += kSquashSpeed * (isScaleDown ? engine::Time::Delta() : -engine::Time::Delta());
  objectTransform->SetSize(transformedScale);
  if (localTime < kPhaseSeconds) return;
  localTime = 0;
  // After the squash this only flips the flag; after the stretch it restarts from the exact start
  // size, so step errors do not add up.
  if (!std::exchange(isScaleDown, false)) Restart();
}

void NotificationBadge::Restart() {
  transformedScale = startScale;
  objectTransform->SetSize(startScale);
  isScaleDown = true;
  localTime = 0;
}

}  // namespace Scripts
