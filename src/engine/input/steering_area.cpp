/*
 * Keeps track of the area that was enabled last and tells where the keys should press on it.
 */
#include "engine/input/steering_area.h"

#include "engine/assets/fields.h"
#include "engine/input/key_steering.h"
#include "engine/scene/state.h"
#include "engine/ui/placement.h"

namespace engine {

SteeringArea* SteeringArea::Current() {
  SteeringArea* area = State<Ref<SteeringArea>>().Get();
  // Nothing clears the reference when an area is disabled, so a stale one is filtered out here.
  return area && area->IsLive() ? area : nullptr;
}

void SteeringArea::NoteReset() { State<KeySteering>().NoteReset(); }

Vec2 SteeringArea::PressPoint() const { return Placement::Of(pressAt ? *pressAt : Owner()).ScreenRect().Center(); }

void SteeringArea::Describe(Fields& fields) {
  fields("pressAt", pressAt);
  fields("reach", reach);
  fields("doublePressSeconds", doublePressSeconds);
}

void SteeringArea::OnEnable() { State<Ref<SteeringArea>>() = this; }

}  // namespace engine
