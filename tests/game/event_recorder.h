#pragma once

#include <vector>

#include "core/events/pub_sub_manager.h"

namespace testing {

/// Keeps every event of one type that the game's bus carries while it exists, until the next launch.
template <class Event>
class EventRecorder : public engine::Entity {
 public:
  EventRecorder() {
    Palvanteer::PubSubManager::RegisterListener<Event>(
        {this, [this](const auto&... event) { events.push_back(Event(event...)); }}, false);
  }

  int Count() const { return int(events.size()); }
  /// One field of each.
  template <class Value>
  std::vector<Value> Each(Value Event::*field) const {
    std::vector<Value> values;
    for (const Event& event : events) values.push_back(event.*field);
    return values;
  }

  std::vector<Event> events;
};

}  // namespace testing
