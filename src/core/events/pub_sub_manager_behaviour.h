#pragma once

#include <map>
#include <typeindex>

#include "engine/scene/component.h"

namespace Palvanteer {

/// Runs the routines that wait for an event on the bus's behalf.
class PubSubManagerBehaviour : public engine::Component {
 public:
  /// Also holds every earlier wait for this event that has not noticed its publication yet.
  engine::RoutineHandle RegisterListener(std::type_index event);
  void PublishEvent(std::type_index event);

 private:
  engine::Routine WaitFor(std::type_index event);

  /// How many waits began since each event was last published.
  std::map<std::type_index, int> events;
};

}  // namespace Palvanteer
