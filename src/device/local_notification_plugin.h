#pragma once

#include "device/notifications.h"

namespace device {

/// The publisher's own way to the device's notifications.
class LocalNotificationPlugin {
 public:
  static constexpr std::string_view PLUGIN_NAME =
      "com.brimsel.quenlith.localnotificationplugin.LocalNotificationPlugin";

  void Add(int second, const std::string& title, const std::string& content) {
    Notifications::Schedule(second, title, content);
  }
  void CancelAll() { Notifications::CancelAll(); }
};

}  // namespace device
