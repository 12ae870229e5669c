#pragma once

#include <string>
#include <vector>

#include "engine/time/date_time.h"

namespace device {

struct Notification {
  std::string title;
  std::string text;
  engine::DateTime due;
};

/// Local notifications. A desktop game cannot speak once it is closed, so they are only written down.
class Notifications {
 public:
  static void Schedule(int delaySeconds, std::string title, std::string text);
  static void CancelAll();
  /// Those scheduled in this launch that are neither cancelled nor due yet.
  static std::vector<Notification> Pending();
};

}  // namespace device
