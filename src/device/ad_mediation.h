#pragma once

#include <set>
#include <string>

#include "device/sink.h"
#include "engine/scene/hook.h"
#include "engine/scene/object.h"

namespace device {

/// The advertising network. It shows cards of our own, and reports what cannot be shown in a later frame.
class AdMediation {
 public:
  static constexpr char kRewardedVideo[] = "rewardedvideo";
  static constexpr char kInterstitial[] = "interstitial";
  static constexpr char kBanner[] = "banner";

  /// Only the units that were initialised are served. The stand-in needs no key.
  void Init(const std::string& appKey, const std::string& adUnit);
  void SetConsent(bool hasConsent);
  void SetPaused(bool isPaused);
  /// Warns of every unit that was not initialised.
  void ValidateIntegration() const;
  /// Without fill nothing loads, as on a phone that is offline.
  void SetHasFill(bool value) { hasFill = value; }

  void LoadBanner(bool isAtTop);
  void SetBannerVisible(bool isVisible);
  void DestroyBanner();

  void LoadInterstitial() { isInterstitialReady = Serves(kInterstitial); }
  bool IsInterstitialReady() const { return isInterstitialReady; }
  void ShowInterstitial();

  bool IsRewardedVideoAvailable() const { return Serves(kRewardedVideo) && (!video || video->IsDoomed()); }
  void ShowRewardedVideo();

  using Failure = engine::Hook<std::string_view>;
  engine::Hook<> bannerLoaded;
  Failure bannerLoadFailed;
  engine::Hook<> interstitialClosed;
  Failure interstitialShowFailed;
  /// Always before the close.
  engine::Hook<> videoRewarded;
  engine::Hook<> videoClosed;
  Failure videoShowFailed;

 private:
  bool Serves(const char* adUnit) const { return hasFill && adUnits.contains(adUnit); }

  Sink sink{"advertising"};
  std::set<std::string, std::less<>> adUnits;
  bool hasFill = true;
  bool isInterstitialReady = false;
  engine::Ref<engine::Object> banner;
  engine::Ref<engine::Object> video;
};

}  // namespace device
