/*
 * Decides from stored values when to ask for a store rating, and leads the player from the
 * question to the thanks. ShouldShowRateMe holds the counter against a first threshold and a
 * repeat interval, with one pair of settings for new players and another for those who have
 * updated. A yes is stored, opens the store and starts a routine that shows the thanks, and the
 * caller hears true once these are closed. A no tells the caller false at once.
 */
#include "services/prompts/rate_me_helper.h"

#include <fmt/core.h>

#include "engine/storage/preferences.h"
#include "framework/alert_view_helper.h"
#include "framework/application_info.h"
#include "framework/global_context.h"
#include "framework/save/save_keys.h"
#include "services/prompts/store_link.h"

namespace Brimsel {
namespace {

using engine::Preferences;

constexpr bool kIsAndroid = EnvironmentVariables::kRunningPlatform == Platform::Android;
constexpr float kSecondsBeforeThanks = 1;

}  // namespace

int RateMeHelper::RateMeInitial() const {
  return GlobalContext::Flight().GetSetting("rateMeInitial", 10, FlightRanges::COUNT);
}

int RateMeHelper::RateMeInterval() const {
  return GlobalContext::Flight().GetSetting("rateMeInterval", 30, FlightRanges::COUNT);
}

int RateMeHelper::RateMeUpdateInitial() const {
  return GlobalContext::Flight().GetSetting("rateMeUpdateInitial", 5, FlightRanges::COUNT);
}

int RateMeHelper::RateMeUpdateInterval() const {
  return GlobalContext::Flight().GetSetting("rateMeUpdateInterval", 30, FlightRanges::COUNT);
}

int RateMeHelper::RateMeCounter() const { return Preferences::GetInt(SaveKeys::RATE_ME_COUNTER); }

bool RateMeHelper::HasRated() const { return Preferences::GetInt(SaveKeys::RATE_ME_HAS_RATED) != 0; }

bool RateMeHelper::IsUpdateUser() const { return Preferences::GetInt(SaveKeys::RATE_ME_IS_UPDATE_USER) != 0; }

void RateMeHelper::CheckVersionUpgrade() {
  const std::string version = ApplicationInfo::Version();
  // The current version is also the default, so a first launch with nothing stored does not count
  // as an update.
  if (Preferences::GetString(SaveKeys::LAST_RATE_ME_VERSION, version) != version) {
    // Nothing in this class clears this flag, so after one update the player stays on the update
    // thresholds.
    Preferences::SetInt(SaveKeys::RATE_ME_IS_UPDATE_USER, 1);
    ResetRateMe();
  }
  Preferences::SetString(SaveKeys::LAST_RATE_ME_VERSION, version);
}

void RateMeHelper::AddRateMeCounter() { Preferences::SetInt(SaveKeys::RATE_ME_COUNTER, RateMeCounter() + 1); }

void RateMeHelper::ResetRateMe() {
  Preferences::SetInt(SaveKeys::RATE_ME_HAS_RATED, 0);
  Preferences::SetInt(SaveKeys::RATE_ME_COUNTER, 0);
}

bool RateMeHelper::ShouldShowRateMe() const {
  // Subtracting in 64 bits keeps an extreme setting from overflowing an int.
  const std::int64_t beyondInitial =
      std::int64_t(RateMeCounter()) - (IsUpdateUser() ? RateMeUpdateInitial() : RateMeInitial());
  const int interval = IsUpdateUser() ? RateMeUpdateInterval() : RateMeInterval();
  // Counts below the threshold must leave before the remainder is taken: with a threshold and an
  // interval of 30, a count of 0 gives -30 % 30, which is 0 and would ask at once.
  if (HasRated() || beyondInitial < 0) return false;
  // With the default settings a new player is asked at counts 10, 40 and 70, an updated one at 5,
  // 35 and 65. An interval of 0 asks at the threshold alone, and is kept away from the division.
  return (interval == 0 ? beyondInitial : beyondInitial % interval) == 0;
}

void RateMeHelper::ShowRateMeWithCustomPopup(const engine::Ref<BasePopup>& rateMeTemplate,
                                             engine::Ref<BasePopup> thankYouTemplate,
                                             OnRateMePopupClosedCallback callback) {
  onPopupCloseCallback = std::move(callback);
  thankYouTemplateCache = std::move(thankYouTemplate);
  const engine::Listener<> accept{this, &RateMeHelper::OnRateMeAccept};
  const engine::Listener<> cancel{this, &RateMeHelper::OnRateMeCancel};
  if (rateMeTemplate) return rateMeTemplate->CreatePopup().InitAction(accept, cancel, cancel);
  AlertViewHelper::Instance().ShowAlertView(fmt::format("Love {0}?", ApplicationInfo::ProductName()),
                                            "Please write us an honest review. We value your feedback. Thank you!",
                                            kIsAndroid ? "Yes, It's Great!" : "Yes, 5 Stars!", accept, "No", cancel);
}

void RateMeHelper::OnRateMeAccept() {
  Preferences::SetInt(SaveKeys::RATE_ME_HAS_RATED, 1);
  // A flight setting can replace the store address of the environment, which serves as the
  // default.
  OpenStoreLink(GlobalContext::Flight().GetSetting(kIsAndroid ? "rateMeURL_Android" : "rateMeURL_iOS",
                                                   GlobalContext::Environment().CurrentPlatform().storeUrl));
  // The routine runs on the root because a custom popup is destroyed as soon as this listener
  // returns, before the wait is over.
  GlobalContext::Root().StartRoutine(ShowThankYou());
}

engine::Routine RateMeHelper::ShowThankYou() {
  co_await engine::Seconds{kSecondsBeforeThanks};
  const engine::Listener<> close(this, &RateMeHelper::OnThankYouClose);
  if (thankYouTemplateCache) {
    thankYouTemplateCache->CreatePopup().InitAction(close, close, close);
  } else {
    AlertViewHelper::Instance().ShowAlertView("Thank You!",
                                              "Thank you for your time. Your feedback will help us make this game even "
                                              "better for all our fans and keep free updates coming! Thank you!",
                                              "Awesome!", close);
  }
}

}  // namespace Brimsel
