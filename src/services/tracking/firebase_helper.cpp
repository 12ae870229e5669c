/*
 * Passes named events to the analytics service once its dependency check has succeeded. The
 * pointer firebaseApp doubles as the ready flag: while it is null, events are queued and changes
 * of consent have no effect. Topic subscriptions go to the service directly and do not wait for
 * the check.
 */
#include "services/tracking/firebase_helper.h"

#include "device/tracking/app_analytics.h"
#include "engine/assets/enum_names.h"
#include "framework/framework_events.h"
#include "framework/privacy_helper.h"

namespace Brimsel {
namespace {

using device::AppAnalytics;

constexpr std::string_view TAG = "Firebase";

AppAnalytics& Service() { return engine::State<AppAnalytics>(); }

}  // namespace

void FirebaseHelper::LogEvent(const std::string& eventName) {
  if (!firebaseApp) return cachedEvents.Add(eventName);
  firebaseApp->LogEvent(eventName);
}

void FirebaseHelper::SubscribeAsync(const std::string& topic) { Service().Subscribe(topic); }

void FirebaseHelper::UnsubscribeAsync(const std::string& topic) { Service().Unsubscribe(topic); }

void FirebaseHelper::Initialize() {
  EventCenter::RegisterEvent<OnOptOutEvent>({this, &FirebaseHelper::OptOut});
  // The token lets anyone push to this device, so it stays out of the log.
  Service().tokenReceived.Add([](std::string_view) { BrDebug::Debug(TAG, "Received Registration Token: "); });
  Service().messageReceived.Add(
      [](std::string_view sender) { BrDebug::DebugFormat(TAG, "Received a new message from: {0}", sender); });

  // The answer comes through a callback, and anything but Available leaves firebaseApp null, so
  // events stay in the queue.
  Service().CheckAndFixDependencies([this](AppAnalytics::DependencyStatus status) {
    if (status != AppAnalytics::DependencyStatus::Available) {
      return BrDebug::LogError(
          TAG, fmt::format("Could not resolve all Firebase dependencies: {0}", engine::EnumName(status)));
    }
    // Must be set first, since both steps below test it: SetCollecting would do nothing and
    // LogEvent would queue each name again.
    firebaseApp = &Service();
    // Reads the stored choice afresh, because an opt-out made before this point was dropped by
    // SetCollecting. It comes before the queue is sent, so the queued events meet the right
    // setting.
    SetCollecting(!PrivacyHelper::Instance().IsOptOut());
    cachedEvents.Drain(TAG, [this](const std::string& name) { LogEvent(name); });
  });
}

void FirebaseHelper::SetCollecting(bool isCollecting) {
  if (!firebaseApp) return;
  firebaseApp->SetCrashCollectionEnabled(isCollecting);
  firebaseApp->SetAnalyticsCollectionEnabled(isCollecting);
}

}  // namespace Brimsel
