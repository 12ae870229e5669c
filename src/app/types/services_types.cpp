/*
 * Registers two localization and two analytics classes with the caller's registry, one call for
 * each service folder.
 */
#include "app/types/game_types.h"
#include "engine/assets/type_registry.h"
#include "services/analytics/analytics_events_debugger.h"
#include "services/analytics/test_class_for_all_remote_and_analytics.h"
#include "services/localization/localization_settings.h"
#include "services/localization/localization_update_text.h"

namespace Scripts {

void AddServicesTypes(engine::TypeRegistry& types) {
  types.Add<Brimsel::LocalizationSettings, Brimsel::LocalizationUpdateText>();
  // AnalyticsDebuggerSettings does not share the name of its header, analytics_events_debugger.h,
  // so search by class name.
  types.Add<Brimsel::AnalyticsDebuggerSettings, Brimsel::TestClassForAllRemoteAndAnalytics>();
}

}  // namespace Scripts
