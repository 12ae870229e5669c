#pragma once

#include <string>

#include "framework/singleton.h"

namespace Brimsel {

/// Local notifications through the publisher's plugin.
class LocalNotificationHelper : public Singleton<LocalNotificationHelper> {
 public:
  /// Shows the notification in `second` seconds.
  void Add(int second, const std::string& title, const std::string& content);
  void CancelAll();
  /// This platform needs no registration.
  void CheckForRegister() {}
};

}  // namespace Brimsel
