/*
 * Passes named events to the social network and bridges the time before it is ready. Until then
 * LogEvent fills a queue; Activate, run at once or as the callback of Init, applies the privacy
 * choice and then empties that queue through LogEvent.
 */
#include "services/tracking/facebook_helper.h"

#include "device/tracking/social_events.h"
#include "framework/privacy_helper.h"

namespace Brimsel {
namespace {

device::SocialEvents& Service() { return engine::State<device::SocialEvents>(); }

}  // namespace

void FacebookHelper::LogEvent(const std::string& eventName) {
  if (!Service().IsInitialized()) return cachedEvents.Add(eventName);
  Service().LogAppEvent(eventName);
}

void FacebookHelper::OptIn() { Service().SetAutoLogAppEventsEnabled(true); }

void FacebookHelper::OptOut() { Service().SetAutoLogAppEventsEnabled(false); }

void FacebookHelper::Initialize() {
  if (Service().IsInitialized()) return Activate();
  Service().Init({this, &FacebookHelper::Activate});
}

void FacebookHelper::Activate() {
  Service().ActivateApp();
  PrivacyHelper::Instance().IsOptOut() ? OptOut() : OptIn();
  // By now the service counts as initialized, so LogEvent sends these names on instead of queueing
  // them again.
  cachedEvents.Drain("Facebook", [this](const std::string& name) { LogEvent(name); });
}

}  // namespace Brimsel
