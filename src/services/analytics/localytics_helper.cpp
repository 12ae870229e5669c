/*
 * Passes analytics events and settings to the device's plugin, and limits the plugin by country
 * and by the player's opt-out. The decisions on logging and push messages are kept in the
 * preferences, and ApplyGate turns them into plugin calls. It runs at start-up with the stored
 * decisions, again when the country lists have been read, and once more after OnCountryKnown has
 * stored new ones.
 */
#include "services/analytics/localytics_helper.h"

#include <algorithm>

#include "device/plugins.h"
#include "device/tracking/analytics_plugin.h"
#include "engine/assets/json.h"
#include "engine/assets/split.h"
#include "engine/assets/values.h"
#include "engine/storage/preferences.h"
#include "framework/br_debug.h"
#include "framework/framework_events.h"
#include "framework/global_context.h"
#include "framework/privacy_helper.h"
#include "framework/save/save_keys.h"
#include "services/analytics/geo_helper.h"

namespace Brimsel {
namespace {

using engine::Preferences;

device::AnalyticsPlugin& Plugin() { return device::Plugins::Require<device::AnalyticsPlugin>(); }

std::vector<std::string> ReadCountries(std::string_view row) {
  const std::string list = GlobalContext::Flight().GetSetting(row, "");
  return list.empty() ? std::vector<std::string>{} : engine::Split(list, ',');
}

// The match is exact: with US and CA in the list, "US" passes, while "us" and the empty code of a
// bad reply do not.
bool Allows(const std::vector<std::string>& countries, const std::string& code) {
  return countries.empty() || std::ranges::find(countries, code) != countries.end();
}

}  // namespace

void LocalyticsHelper::BeforeSceneLoad() {
  LocalyticsHelper* helper = &Instance();
  EventCenter::RegisterEvent<OnOptOutEvent>({helper, &LocalyticsHelper::OptOut});
  // The launch is reported before the root is ready, and the player's earlier choice must hold for it too.
  helper->ApplyGate();
  GlobalContext::WhenReady({helper, &LocalyticsHelper::InitializeBrimselGeoData});
}

// The attributes are written twice: as JSON for the plugin, and as readable lines for the debug
// log, where a missing value shows as empty text.
void LocalyticsHelper::LogEvent(std::string_view eventName, const Palvanteer::AnalyticsAttributes& attributes) {
  engine::Node json(engine::Node::Kind::Map);
  std::string lines;
  for (const auto& [key, value] : attributes) {
    json.Set(key, engine::WriteValue(value));
    lines += fmt::format("{}: {}\n", key, value.value_or(""));
  }
  BrDebug::DebugFormat("Localytics", "LocalyticsTagEvent EventName {0}\n{1}", eventName, lines);
  Plugin().TagEvent(std::string(eventName), engine::Json::Write(json));
}

void LocalyticsHelper::OptIn() { Plugin().SetPrivacyOptedOut(false); }

void LocalyticsHelper::OptOut() { Plugin().SetPrivacyOptedOut(true); }

void LocalyticsHelper::PauseDataUploading(bool isPaused) { Plugin().PauseDataUploading(isPaused); }

void LocalyticsHelper::SetEnablePushNotification(bool enableLocalyticsPushNotification) {
  Plugin().SetEnablePushNotification(enableLocalyticsPushNotification);
}

void LocalyticsHelper::SetCustomDimension(int dimension, const std::string& value) {
  Plugin().SetCustomDimension(dimension, value);
}

void LocalyticsHelper::EnableDebugMode() { Plugin().EnableDebugMode(); }

void LocalyticsHelper::InitializeBrimselGeoData() {
  logGeos = ReadCountries("localyticsLogEventsGEOs");
  pushGeos = ReadCountries("localyticsPushNotifGEOs");
  ApplyGate();
  // The lists have to be filled before this call, because a cached code is answered at once,
  // inside it.
  GeoHelper::Instance().GetCounrtyCode({this, &LocalyticsHelper::OnCountryKnown});
}

// Stores 1 or 0 for the next launch to start from. A failed lookup never gets here, so the earlier
// decisions stay.
void LocalyticsHelper::OnCountryKnown(const std::string& countryCode) {
  Preferences::SetInt(SaveKeys::ENABLE_LOCALYTICS_LOGGING, Allows(logGeos, countryCode));
  Preferences::SetInt(SaveKeys::ENABLE_LOCALYTICS_PUSH, Allows(pushGeos, countryCode));
  ApplyGate();
}

// A decision not stored yet counts as 1, so logging and push messages are on until a country has
// been judged. Opting in needs both an allowed country and no opt-out by the player, while the
// upload pause follows the country alone.
void LocalyticsHelper::ApplyGate() {
  const bool isLogging = Preferences::GetInt(SaveKeys::ENABLE_LOCALYTICS_LOGGING, 1) == 1;
  isLogging && !PrivacyHelper::Instance().IsOptOut() ? OptIn() : OptOut();
  PauseDataUploading(!isLogging);
  SetEnablePushNotification(Preferences::GetInt(SaveKeys::ENABLE_LOCALYTICS_PUSH, 1) == 1);
}

}  // namespace Brimsel
