#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/br_debug.h"

namespace Brimsel {

/// The names of events that were logged before their service was ready.
class EventQueue {
 public:
  void Add(const std::string& name) { names.push_back(name); }

  /// Sends them in order. A failure is logged under `tag`, and drops the rest.
  void Drain(std::string_view tag, const std::function<void(const std::string&)>& send) {
    try {
      for (const std::string& name : std::exchange(names, {})) send(name);
    } catch (const std::exception& failure) {
      BrDebug::LogError(tag, std::string("Process cached events error ") + failure.what());
    }
  }

 private:
  std::vector<std::string> names;
};

}  // namespace Brimsel
