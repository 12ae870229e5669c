#pragma once

#include "framework/event_center.h"

namespace Brimsel {

/// The root has made the publisher's services, just before its first frame.
struct OnGlobalContextReadyEvent : IEvent {};

struct OnApplicationPauseEvent : IEventWithData {
  bool isPaused = false;
};

/// A downloaded configuration has come in force.
struct OnFlightDownloadedEvent : IEvent {};

/// The player has opted out of data collection.
struct OnOptOutEvent : IEvent {};

}  // namespace Brimsel
