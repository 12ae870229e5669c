#pragma once

#include <string>
#include <string_view>

#include "engine/scene/listener.h"
#include "engine/scene/routine.h"
#include "framework/singleton.h"
#include "services/ads/ads_events.h"

namespace Brimsel {

class IAdNetwork;
struct OnApplicationPauseEvent;

/// Runs rewarded videos, interstitials and banners on one ad network, and reports every step on the event centre.
class AdsHelper : public Singleton<AdsHelper> {
 public:
  enum class BannerPosition { Top, Bottom };
  /// Gets whether the reward was earned.
  using OnRewardedVideoAdClosedCallback = engine::Listener<bool>;
  using OnInterstitialAdClosedCallback = engine::Listener<>;

  void SetAdNetwork(IAdNetwork* network);

  /// Answers when the video closes, or at once with false when none can be shown.
  void ShowRewardedVideoAd(std::string_view source, OnRewardedVideoAdClosedCallback callback);
  bool IsRewardedVideoAvailable();
  bool IsShowingRewardedVideo() const { return isShowingRewardedVideo; }

  void ShowInterstitialAd(std::string_view source, OnInterstitialAdClosedCallback callback);
  bool IsInterstitialAvailable();
  bool IsShowingInterstitial() const { return isShowingInterstitial; }

  void ShowBannerAd(std::string_view source, BannerPosition position, bool logsAttempt, bool logsFailure);
  void SetBannerAdVisible(bool isVisible);
  void DestroyBannerAd();
  bool IsShowingBanner() const { return isShowingBanner && isBannerVisible; }

  // When an interstitial is due. These only answer; the caller decides to show one.
  void OnGameComplete(bool isWin);
  void ResetInterstitialTimer() { lastInterstitialTimestamp = CurrentTimestamp(); }
  void SetMultitaskInterstitialEnabled(bool isEnabled) { isMultitaskInterstitialEnabled = isEnabled; }
  bool ShouldShowGameWinInterstitial() const;
  bool ShouldShowGameLoseInterstitial() const;
  bool ShouldShowMultitaskInterstitial() const;
  int InterstitialGameWinCounter() const;
  /// Seconds from the start of 1970 to the local time.
  static int CurrentTimestamp();

  // What the network reports.
  void OnBannerSuccess(float value);
  void OnBannerFailed(float value, std::string_view error);
  void OnInterstitialSuccess(float value);
  void OnInterstitialFailed(float value, std::string_view error);
  void OnRewardedVideoRewarded() { shouldBeRewarded = true; }
  void OnRewardedVideoClosed(float value);
  void OnRewardedVideoFailed(float value, std::string_view error);

 private:
  static constexpr std::string_view kNoError = "none";

  void Initialize() override;
  void OnApplicationPause(const OnApplicationPauseEvent& event);
  /// Logs an error when there is none.
  bool HasNetworkAdapter() const;
  void Report(AdsType type, AdsState state, float value = 0, std::string_view error = kNoError) const;
  static void ReportNoFill(AdsType type, std::string_view source);
  void EndRewardedVideo(AdsState state, float value, std::string_view error);
  void EndInterstitial(AdsState state, float value, std::string_view error);
  engine::Routine RefreshBanner();

  float interstitialWinIntervalSetting = 10;
  float interstitialLoseTimeSetting = 300;
  float interstitialMultitaskTimeSetting = 3000;
  float interstitialNoMultitaskAdHoursSetting = 24;
  IAdNetwork* adNetwork = nullptr;
  OnInterstitialAdClosedCallback onInterstitialAdClosed;
  OnRewardedVideoAdClosedCallback onRewardedVideoAdClosed;
  bool shouldBeRewarded = false;
  bool shouldLogBannerAdLoadAttempt = false;
  bool shouldLogBannerAdLoadFailed = false;
  BannerPosition bannerPosition = BannerPosition::Top;
  engine::RoutineHandle refreshRoutine;
  std::string bannerSource;
  std::string interstitialSource;
  std::string rewardedVideoSource;
  bool isShowingBanner = false;
  bool isBannerVisible = false;
  int lastInterstitialTimestamp = 0;
  bool isMultitaskInterstitialEnabled = false;
  bool isShowingInterstitial = false;
  bool isShowingRewardedVideo = false;
};

}  // namespace Brimsel
