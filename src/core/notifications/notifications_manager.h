#pragma once

#include "core/notifications/notification_settings.h"

namespace Palvanteer {

/// Schedules local notifications. All are cancelled at launch and at every departure, before the other managers
/// schedule theirs, so only those of the last departure are ever pending.
class NotificationsManager {
 public:
  static void Initialize();

  static void ScheduleNotification(const NotificationSettings& settings);
  static void ClearLocalNotifications();
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::NotificationsManager;
}  // namespace Scripts
