#pragma once

#include "engine/time/date_time.h"

namespace engine {

/// The wall clock: the desktop's, until a test or a tool sets it. From then on it moves only with the frames.
class Clock {
 public:
  /// Local time.
  static DateTime Now();
  static DateTime UtcNow();

  static void Set(DateTime now);
  static void Advance(TimeSpan span) { Set(Now() + span); }
};

}  // namespace engine
