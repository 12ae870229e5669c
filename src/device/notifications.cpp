/*
 * Logs each request to a sink and keeps a list in engine state, which `Pending` prunes as it
 * reads.
 */
#include "device/notifications.h"

#include <fmt/core.h>

#include "device/sink.h"
#include "engine/scene/state.h"
#include "engine/time/clock.h"

namespace device {
namespace {

struct NotificationsState {
  std::vector<Notification> scheduled;
  Sink sink{"notifications"};
};

NotificationsState& Self() { return engine::State<NotificationsState>(); }

}  // namespace

void Notifications::Schedule(int delaySeconds, std::string title, std::string text) {
  // This line comes before the strings are moved into the list, after which their contents could
  // not be relied on.
  Self().sink.Write(fmt::format("in {} s: {}: {}", delaySeconds, title, text));
  const engine::DateTime due = engine::Clock::Now() + engine::TimeSpan::FromSeconds(delaySeconds);
  Self().scheduled.push_back({std::move(title), std::move(text), due});
}

void Notifications::CancelAll() {
  Self().sink.Write("all cancelled");
  Self().scheduled.clear();
}

std::vector<Notification> Notifications::Pending() {
  // Due entries are dropped for good, and the bound is inclusive, so one with a delay of 0 is no
  // longer pending.
  std::erase_if(Self().scheduled, [](const Notification& one) { return one.due <= engine::Clock::Now(); });
  return Self().scheduled;
}

}  // namespace device
