/*
 * Counts the waits for each event and runs a routine for each wait, which checks the count once a
 * frame and ends when publication has set it to 0.
 */
#include "core/events/pub_sub_manager_behaviour.h"

namespace Palvanteer {

engine::RoutineHandle PubSubManagerBehaviour::RegisterListener(std::type_index event) {
  // Must come before the routine starts, which would end at once on a count of 0.
  ++events[event];
  return StartRoutine(WaitFor(event));
}

void PubSubManagerBehaviour::PublishEvent(std::type_index event) { events[event] = 0; }

engine::Routine PubSubManagerBehaviour::WaitFor(std::type_index event) {
  while (events[event] > 0) co_await engine::NextFrame{};
}

}  // namespace Palvanteer
