#pragma once

#include <string>
#include <string_view>

#include "framework/event_center.h"

namespace Brimsel {

/// How a share ended.
struct ShareOutcome : IEventWithData {
  ShareOutcome(std::string method, bool completed) : method(std::move(method)), completed(completed) {}
  /// Reads the device's result. What it lacks, or all of it when it cannot be read, keeps its default.
  explicit ShareOutcome(std::string_view shareDataString);

  std::string method;
  bool completed = false;
};

struct ShareScreenEvent : ShareOutcome {
  using ShareOutcome::ShareOutcome;
};

struct ShareVideoEvent : ShareOutcome {
  using ShareOutcome::ShareOutcome;
};

}  // namespace Brimsel
