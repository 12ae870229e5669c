/*
 * Passes each request on to the device's notification plugin, looked up anew per call. When the
 * lookup gives null, nothing is scheduled or cancelled, and the caller is not told.
 */
#include "services/local_notification_helper.h"

#include "device/local_notification_plugin.h"
#include "services/find_plugin.h"

namespace Brimsel {

void LocalNotificationHelper::Add(int second, const std::string& title, const std::string& content) {
  if (auto* plugin = FindPlugin<device::LocalNotificationPlugin>("Add local notification failed! content=" + content)) {
    plugin->Add(second, title, content);
  }
}

void LocalNotificationHelper::CancelAll() {
  if (auto* plugin = FindPlugin<device::LocalNotificationPlugin>("Cancel local notification failed!"))
    plugin->CancelAll();
}

}  // namespace Brimsel
