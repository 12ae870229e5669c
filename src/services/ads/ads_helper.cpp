/*
 * Runs banners, interstitials and rewarded videos through one IAdNetwork and posts their progress
 * as events. A full-screen request stores its callback and source, sets its showing flag and hands
 * over to the network; the network's later report clears the flag, answers the callback and posts
 * the result. A request that cannot be served is answered at once. Banners run in a loop instead,
 * in which RefreshBanner replaces the banner until it is hidden or destroyed. SetAdNetwork has to
 * come before any ad can show, and Initialize loads the settings by which the ShouldShow...
 * methods judge.
 */
#include "services/ads/ads_helper.h"

#include <cmath>

#include "device/device_info.h"
#include "engine/math/numbers.h"
#include "engine/storage/preferences.h"
#include "engine/time/clock.h"
#include "framework/br_debug.h"
#include "framework/framework_events.h"
#include "framework/global_context.h"
#include "framework/privacy_helper.h"
#include "framework/save/save_keys.h"
#include "services/ads/ad_network.h"

namespace Brimsel {
namespace {

using engine::Preferences;

constexpr std::string_view TAG = "Ads";
constexpr float kSecondsPerHour = 3600;
constexpr float kDefaultBannerSeconds = 30;
constexpr FlightRange<int> kHoursInAYear{0, 365 * 24};
constexpr float kSecondsBetweenBanners = 1;

std::string_view ErrorOrNoInternet(std::string_view error) {
  return device::DeviceInfo::HasNetwork() ? error : "No_Internet";
}

// Widened to 64 bits so that the subtraction cannot overflow. If the device clock has been set
// back, the result can be negative, which fails a check for a positive waiting time.
float SecondsSince(int timestamp) { return float(std::int64_t(AdsHelper::CurrentTimestamp()) - timestamp); }

}  // namespace

void AdsHelper::SetAdNetwork(IAdNetwork* network) {
  if (!network) return BrDebug::LogError(TAG, "Null ad network");
  // The opt-out listener moves along with the network, so a replaced one no longer hears the
  // event.
  if (adNetwork) EventCenter::UnregisterEvent<OnOptOutEvent>({adNetwork, &IAdNetwork::OptOut});
  adNetwork = network;
  EventCenter::RegisterEvent<OnOptOutEvent>({adNetwork, &IAdNetwork::OptOut});
  // The event tells only of later opt-outs, so the choice already made is passed on here.
  PrivacyHelper::Instance().IsOptOut() ? adNetwork->OptOut() : adNetwork->OptIn();
}

void AdsHelper::ShowRewardedVideoAd(std::string_view source, OnRewardedVideoAdClosedCallback callback) {
  // The caller may have stopped time, so it is always answered; and a video that is playing keeps its own reward.
  if (!HasNetworkAdapter()) return callback(false);
  if (!isShowingRewardedVideo && adNetwork->IsRewardedVideoAvailable()) {
    // All state is set before the network is called, in case it reports back from inside that
    // call. Clearing shouldBeRewarded keeps an earlier video's reward from counting for this one.
    shouldBeRewarded = false;
    onRewardedVideoAdClosed = std::move(callback);
    rewardedVideoSource = source;
    isShowingRewardedVideo = true;
    Report(AdsType::RewardedVideo, AdsState::Attempt);
    adNetwork->ShowRewardedVideoAd();
  } else {
    callback(false);
  }
  if (!adNetwork->IsRewardedVideoAvailable()) ReportNoFill(AdsType::RewardedVideo, source);
}

bool AdsHelper::IsRewardedVideoAvailable() { return HasNetworkAdapter() && adNetwork->IsRewardedVideoAvailable(); }

void AdsHelper::OnRewardedVideoClosed(float value) {
  EndRewardedVideo(shouldBeRewarded ? AdsState::Success : AdsState::Fail, value,
                   shouldBeRewarded ? kNoError : "User_Cancelled");
}

void AdsHelper::OnRewardedVideoFailed(float value, std::string_view error) {
  EndRewardedVideo(AdsState::Fail, value, error);
}

void AdsHelper::EndRewardedVideo(AdsState state, float value, std::string_view error) {
  isShowingRewardedVideo = false;
  // The callback is taken out before it runs, and the flag is already clear, so it may request
  // another video without its new callback being wiped.
  std::exchange(onRewardedVideoAdClosed, {})(shouldBeRewarded);
  Report(AdsType::RewardedVideo, state, value, error);
}

void AdsHelper::ShowInterstitialAd(std::string_view source, OnInterstitialAdClosedCallback callback) {
  if (!HasNetworkAdapter()) return callback();
  if (!isShowingInterstitial && adNetwork->IsInterstitialAvailable()) {
    onInterstitialAdClosed = std::move(callback);
    interstitialSource = source;
    isShowingInterstitial = true;
    Report(AdsType::Interstitial, AdsState::Attempt);
    adNetwork->ShowInterstitialAd();
  } else {
    callback();
  }
  if (!adNetwork->IsInterstitialAvailable()) ReportNoFill(AdsType::Interstitial, source);
}

bool AdsHelper::IsInterstitialAvailable() { return HasNetworkAdapter() && adNetwork->IsInterstitialAvailable(); }

void AdsHelper::OnInterstitialSuccess(float value) {
  // Only a success resets the timer, so a failed interstitial does not use up the wait.
  ResetInterstitialTimer();
  EndInterstitial(AdsState::Success, value, kNoError);
}

void AdsHelper::OnInterstitialFailed(float value, std::string_view error) {
  EndInterstitial(AdsState::Fail, value, ErrorOrNoInternet(error));
}

void AdsHelper::EndInterstitial(AdsState state, float value, std::string_view error) {
  isShowingInterstitial = false;
  std::exchange(onInterstitialAdClosed, {})();
  Report(AdsType::Interstitial, state, value, error);
}

void AdsHelper::OnGameComplete(bool isWin) {
  if (isWin) Preferences::SetInt(SaveKeys::ADS_GAME_WIN_COUNTER, InterstitialGameWinCounter() + 1);
}

bool AdsHelper::ShouldShowGameWinInterstitial() const {
  // With an interval of 3, wins 1, 4 and 7 qualify: fmod(3, 3) and fmod(6, 3) are 0. The separate
  // test for the first win matters if the interval is 0, where fmod gives NaN and no later win
  // qualifies.
  const int wins = InterstitialGameWinCounter();
  return wins == 1 || std::fmod(float(wins) - 1, interstitialWinIntervalSetting) == 0;
}

bool AdsHelper::ShouldShowGameLoseInterstitial() const {
  return SecondsSince(lastInterstitialTimestamp) >= interstitialLoseTimeSetting;
}

bool AdsHelper::ShouldShowMultitaskInterstitial() const {
  // Despite the key's name, this moment is written at the first resume, in OnApplicationPause. A
  // setting of 24 hours requires 24 * 3600 = 86400 seconds to have passed since.
  const float sinceFirstResume = SecondsSince(Preferences::GetInt(SaveKeys::ADS_APP_INSTALL_TIMESTAMP));
  return isMultitaskInterstitialEnabled &&
         sinceFirstResume >= interstitialNoMultitaskAdHoursSetting * kSecondsPerHour &&
         SecondsSince(lastInterstitialTimestamp) >= interstitialMultitaskTimeSetting;
}

int AdsHelper::InterstitialGameWinCounter() const { return Preferences::GetInt(SaveKeys::ADS_GAME_WIN_COUNTER); }

int AdsHelper::CurrentTimestamp() {
  return engine::TruncateToInt((engine::Clock::Now() - engine::DateTime::UnixEpoch()).TotalSeconds());
}

void AdsHelper::ShowBannerAd(std::string_view source, BannerPosition position, bool logsAttempt, bool logsFailure) {
  // RefreshBanner passes a view of bannerSource itself, so the text is copied before the member is
  // overwritten.
  bannerSource = std::string(source);
  bannerPosition = position;
  shouldLogBannerAdLoadAttempt = logsAttempt;
  shouldLogBannerAdLoadFailed = logsFailure;
  // Set even without a network, so that a later SetBannerAdVisible(true) can still show the
  // banner.
  isShowingBanner = true;
  if (HasNetworkAdapter() && logsAttempt) Report(AdsType::Banner, AdsState::Attempt);
  SetBannerAdVisible(true);
}

void AdsHelper::SetBannerAdVisible(bool isVisible) {
  if (!HasNetworkAdapter()) return;
  isBannerVisible = isVisible;
  adNetwork->SetBannerAdVisible(isVisible);
  if (!isVisible) {
    std::exchange(refreshRoutine, {}).Stop();
  } else if (!refreshRoutine.IsRunning() && isShowingBanner) {
    // Reached only when no refresh is running; a banner already in its cycle is just made visible
    // again, and nothing new is loaded.
    adNetwork->ShowBannerAd(bannerPosition);
    refreshRoutine = GlobalContext::Root().StartRoutine(RefreshBanner());
  }
}

void AdsHelper::DestroyBannerAd() {
  if (!HasNetworkAdapter()) return;
  // Once cleared, SetBannerAdVisible(true) loads nothing until ShowBannerAd is called again.
  isShowingBanner = false;
  adNetwork->DestroyBannerAd();
  std::exchange(refreshRoutine, {}).Stop();
}

void AdsHelper::OnBannerSuccess(float value) { Report(AdsType::Banner, AdsState::Success, value); }

void AdsHelper::OnBannerFailed(float value, std::string_view error) {
  if (!shouldLogBannerAdLoadFailed) return;
  // A failure while online also counts as no fill; offline it is posted only as a failure named
  // No_Internet.
  if (device::DeviceInfo::HasNetwork()) ReportNoFill(AdsType::Banner, bannerSource);
  Report(AdsType::Banner, AdsState::Fail, value, ErrorOrNoInternet(error));
}

engine::Routine AdsHelper::RefreshBanner() {
  const float shownFor =
      GlobalContext::Flight().GetSetting("refreshBannerCountdown", kDefaultBannerSeconds, FlightRanges::SECONDS);
  co_await engine::Seconds{shownFor};
  adNetwork->DestroyBannerAd();
  co_await engine::Seconds{kSecondsBetweenBanners};
  // This routine is still running here, and SetBannerAdVisible starts no banner while
  // refreshRoutine runs, so the handle has to be dropped first.
  refreshRoutine = {};
  ShowBannerAd(bannerSource, bannerPosition, shouldLogBannerAdLoadAttempt, shouldLogBannerAdLoadFailed);
}

void AdsHelper::Initialize() {
  EventCenter::RegisterEvent<OnApplicationPauseEvent>({this, &AdsHelper::OnApplicationPause});
  const auto read = [](const char* row, float& setting, FlightRange<int> allowed) {
    setting = float(GlobalContext::Flight().GetSetting(row, int(setting), allowed));
  };
  read("interstitialWinInterval", interstitialWinIntervalSetting, FlightRanges::COUNT);
  read("interstitialLoseTime", interstitialLoseTimeSetting, FlightRanges::WHOLE_SECONDS);
  read("interstitialMultitaskTimeSetting", interstitialMultitaskTimeSetting, FlightRanges::WHOLE_SECONDS);
  read("interstitialNoMultitaskAdHours", interstitialNoMultitaskAdHoursSetting, kHoursInAYear);
  ResetInterstitialTimer();
}

void AdsHelper::OnApplicationPause(const OnApplicationPauseEvent& event) {
  if (event.isPaused) return;
  // The first resume only notes the time; an interstitial can come at a later one at the earliest.
  if (!Preferences::HasKey(SaveKeys::ADS_APP_INSTALL_TIMESTAMP)) {
    Preferences::SetInt(SaveKeys::ADS_APP_INSTALL_TIMESTAMP, CurrentTimestamp());
  } else if (!isShowingInterstitial && ShouldShowMultitaskInterstitial()) {
    ShowInterstitialAd("Multitask", {});
  }
}

bool AdsHelper::HasNetworkAdapter() const {
  if (!adNetwork) BrDebug::LogError(TAG, "No available AdNetwork");
  return adNetwork != nullptr;
}

void AdsHelper::Report(AdsType type, AdsState state, float value, std::string_view error) const {
  if (!HasNetworkAdapter()) return;
  const std::string& source = type == AdsType::Banner         ? bannerSource
                              : type == AdsType::Interstitial ? interstitialSource
                                                              : rewardedVideoSource;
  // The leading {} is the base IEventWithData; the rest is positional and has to follow the member
  // order of OnAdsEvent.
  EventCenter::PostEvent(OnAdsEvent{{}, std::string(error), source, adNetwork->GetNetworkName(), state, value, type});
}

// Takes the source as an argument because a refused full-screen request never stored its own.
void AdsHelper::ReportNoFill(AdsType type, std::string_view source) {
  EventCenter::PostEvent(OnAdsNoFillEvent{.source = std::string(source), .adsType = type});
}

}  // namespace Brimsel
