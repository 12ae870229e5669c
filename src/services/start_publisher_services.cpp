/*
 * Runs the start-up hooks one after another in a fixed order. TenjinHelper has to come before
 * LoggingTcrHelper: the handlers that the latter registers send through the former, which keeps no
 * queue and must be connected by then.
 */
#include "services/start_publisher_services.h"

#include "framework/files/file_helper.h"
#include "services/ads/iron_source_adapter.h"
#include "services/analytics/localytics_helper.h"
#include "services/logs/br_crash_logger_bridge.h"
#include "services/native_alert_view.h"
#include "services/platform_bridge.h"
#include "services/tracking/logging_tcr_helper.h"
#include "services/tracking/tenjin_helper.h"

namespace Brimsel {

void StartPublisherServices() {
  BrCrashLoggerBridge::BeforeSceneLoad();
  NativeAlertView::BeforeSceneLoad();
  PlatformBridge::BeforeSceneLoad();
  FileHelper::BeforeSceneLoad();
  IronSourceAdapter::BeforeSceneLoad();
  LocalyticsHelper::BeforeSceneLoad();
  TenjinHelper::BeforeSceneLoad();
  LoggingTcrHelper::BeforeSceneLoad();
}

}  // namespace Brimsel
