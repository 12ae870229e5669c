/*
 * Answers the wall time from the system clock or, once `Set` has been called, from a stored launch
 * time plus the real time that the frames have added up. Both readings go through `UtcNow`.
 */
#include "engine/time/clock.h"

#include <chrono>
#include <ctime>

#include "engine/scene/state.h"
#include "engine/time/time.h"

namespace engine {
namespace {

struct ClockSetting {
  std::optional<DateTime> launchTime;
};

TimeSpan SinceLaunch() { return TimeSpan::FromSeconds(Time::RealSinceStart()); }

}  // namespace

DateTime Clock::Now() {
  // A clock that was set has no zone: local time and UTC are then the same.
  if (State<ClockSetting>().launchTime) return UtcNow();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return UtcNow() + TimeSpan{local.tm_gmtoff * kTicksPerSecond};
}

DateTime Clock::UtcNow() {
  if (const auto& launchTime = State<ClockSetting>().launchTime) return *launchTime + SinceLaunch();
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UnixEpoch() + TimeSpan{std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

// Stores when the run would have begun. Set to 12:00:00 at 30 s, it keeps 11:59:30 and reads
// 12:00:15 at 45 s.
void Clock::Set(DateTime now) { State<ClockSetting>().launchTime = now - SinceLaunch(); }

}  // namespace engine
