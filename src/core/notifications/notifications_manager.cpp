/*
 * Passes authored notifications to the device, and wipes the pending ones at start-up and on going
 * offline.
 */
#include "core/notifications/notifications_manager.h"

#include "core/events/pub_sub_manager.h"
#include "core/offline/offline_events.h"
#include "device/notifications.h"

namespace Palvanteer {

void NotificationsManager::Initialize() {
  ClearLocalNotifications();
  // Registered during start-up, so that managers started later hear the event after this wipe and
  // can schedule safely.
  PubSubManager::RegisterListener<GoToOfflineEvent>(&ClearLocalNotifications, false);
}

void NotificationsManager::ScheduleNotification(const NotificationSettings& settings) {
  device::Notifications::Schedule(settings.AdditionalSeconds(), settings.ActionText(), settings.BodyText());
}

void NotificationsManager::ClearLocalNotifications() { device::Notifications::CancelAll(); }

}  // namespace Palvanteer
