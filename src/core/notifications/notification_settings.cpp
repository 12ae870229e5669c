/*
 * Reads a notification's authored fields: both texts are required, while the delay and the icon
 * ids may be left out.
 */
#include "core/notifications/notification_settings.h"

#include "engine/assets/fields.h"

namespace Palvanteer {

void NotificationSettings::Describe(engine::Fields& fields) {
  fields.Required("actionText", actionText);
  fields.Required("bodyText", bodyText);
  fields("additionalSeconds", additionalSeconds);
  fields("smallIconId", smallIconId);
  fields("largeIconId", largeIconId);
}

}  // namespace Palvanteer
