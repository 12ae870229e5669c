/*
 * Starts the reporting managers in turn; Localytics comes last, so its launch events follow the
 * start of the others.
 */
#include "services/analytics/analytics_initializer.h"

#include "services/analytics/localytics_manager.h"
#include "services/tracking/milestone_managers.h"

namespace Brimsel {

void AnalyticsInitializer::Initialize() {
  FacebookManager::Initialize();
  TenjinManager::Initialize();
  FirebaseManager::Initialize();
  LocalyticsManager::Initialize();
}

}  // namespace Brimsel
