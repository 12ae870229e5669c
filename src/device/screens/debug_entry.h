#pragma once

#include <functional>
#include <string>

namespace device {

/// One line of the debug console: an action, a number that can be changed, or a read-out.
struct DebugEntry {
  std::string category;
  std::string displayName;
  /// Of an action.
  std::function<void()> run;
  /// Of a number or a read-out.
  std::function<std::string()> read;
  /// Of a number. It is given nothing outside the range.
  std::function<void(int)> write;
  int minimum = 0;
  int maximum = 0;
};

}  // namespace device
