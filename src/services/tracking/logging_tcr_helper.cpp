/*
 * Turns game and framework events into named milestones for the tracking services. BeforeSceneLoad
 * registers the handlers, which pick the events worth reporting and hand them to Send. Two values
 * in the preferences outlast a session: the time of the first launch and the count of rewarded
 * videos. Unfilled ads take another path, to Localytics alone, and only if the configuration asks
 * for them.
 */
#include "services/tracking/logging_tcr_helper.h"

#include "engine/assets/enum_names.h"
#include "engine/assets/split.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "engine/time/clock.h"
#include "framework/framework_events.h"
#include "framework/global_context.h"
#include "framework/save/save_keys.h"
#include "services/ads/ads_events.h"
#include "services/analytics/localytics_helper.h"
#include "services/purchases/on_iap_event.h"
#include "services/tracking/facebook_helper.h"
#include "services/tracking/firebase_helper.h"
#include "services/tracking/tenjin_helper.h"

namespace Brimsel {
namespace {

using engine::Preferences;

constexpr std::string_view ADS_NO_FILL_EVENT_NAME = "AdsNoFill";

void Send(const std::string& eventName, bool toSocial = true) {
  TenjinHelper::Instance().LogEvent(eventName);
  FirebaseHelper::Instance().LogEvent(eventName);
  if (toSocial) FacebookHelper::Instance().LogEvent(eventName);
}

void OnReady() {
  if (GlobalContext::Root().IsFirstLaunch()) {
    // Colons are stored as underscores, and DayOfPlaying turns them back before parsing, so the
    // two replacements must change together.
    Preferences::SetString(SaveKeys::FIRST_LAUNCH_TIME, engine::ReplaceAll(engine::Clock::Now().ToText(), ":", "_"));
  }
  Send("app_launch");
}

void OnAds(const OnAdsEvent& event) {
  if (event.adsType != AdsType::RewardedVideo || event.state != AdsState::Success) return;
  const int count = LoggingTcrHelper::Instance().RvCount() + 1;
  // Stored before anything is sent, so the next video counts on from here even if a send fails.
  Preferences::SetInt(SaveKeys::RV_COUNT, count);
  // The count rises by one for each video, so equality meets each milestone as it is passed. The
  // third video is also reported to the social network; the first and tenth go only to the other
  // two services.
  if (count == 1 || count == 3 || count == 10) Send(fmt::format("rv_{}_complete", count), count == 3);
}

void OnAdsNoFill(const OnAdsNoFillEvent& event) {
  const std::string type(engine::EnumName(event.adsType));
  // Rewarded videos use the short row name "logNoWaterfallFillRV", while other types append their
  // enum name. The event itself carries the enum name in both cases. A missing row counts as off.
  const std::string row = "logNoWaterfallFill" + (event.adsType == AdsType::RewardedVideo ? "RV" : type);
  if (!GlobalContext::Flight().GetSetting(row, false)) return;
  LocalyticsHelper::Instance().LogEvent(ADS_NO_FILL_EVENT_NAME, {{"type", type}, {"trigger", event.source}});
}

void OnIap(const OnIapEvent& event) {
  if (event.state == IapState::Attempt) Send("purchase_start");
  if (event.state == IapState::Completed) Send("purchase_complete");
}

}  // namespace

void LoggingTcrHelper::BeforeSceneLoad() {
  EventCenter::RegisterEvent<OnAdsEvent>(OnAds);
  EventCenter::RegisterEvent<OnAdsNoFillEvent>(OnAdsNoFill);
  EventCenter::RegisterEvent<OnIapEvent>(OnIap);
  EventCenter::RegisterEvent<OnGlobalContextReadyEvent>(OnReady);
}

int LoggingTcrHelper::RvCount() const {
  return engine::SaveFile::CountWithin(SaveKeys::RV_COUNT, Preferences::GetInt(SaveKeys::RV_COUNT));
}

int LoggingTcrHelper::DayOfPlaying() const {
  const engine::DateTime now = engine::Clock::Now();
  const std::string firstLaunch = engine::ReplaceAll(Preferences::GetString(SaveKeys::FIRST_LAUNCH_TIME), "_", ":");
  // A time that is missing or can't be parsed is replaced by now, which gives day 1. A first
  // launch 30 hours ago is one whole day back, so it gives day 2.
  return (now - engine::DateTime::Parse(firstLaunch).value_or(now)).Days() + 1;
}

void LoggingTcrHelper::LogTutorialComplete() { Send("tutorial_complete"); }

void LoggingTcrHelper::LogLevelComplete(int completedLevel) { Send(fmt::format("level_complete_{}", completedLevel)); }

}  // namespace Brimsel
