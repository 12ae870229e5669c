/*
 * Each enabling starts a routine that waits for waitTime and one frame more, then destroys the
 * owner.
 */
#include "hero/ultimates/turn_off_effect.h"

#include "engine/assets/fields.h"

namespace Scripts {

void TurnOffEffect::Describe(engine::Fields& fields) { fields.Required("waitTime", waitTime); }

engine::Routine TurnOffEffect::TurnOff() {
  co_await engine::Seconds{waitTime};
  co_await engine::NextFrame{};
  Owner().Destroy();
}

}  // namespace Scripts
