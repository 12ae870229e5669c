/*
 * Connects the ad helper to the device's mediation service in both directions. Requests pass
 * straight through to the service, and its signals come back through the handlers that
 * ListenToMediation adds. BeforeSceneLoad sets this up: it starts the ad units, adds the handlers
 * and installs the adapter in AdsHelper. Interstitials are loaded ahead of their showing, so
 * another load is asked for after each close or failed showing.
 */
#include "services/ads/iron_source_adapter.h"

#include "device/ad_mediation.h"
#include "device/device_info.h"
#include "framework/global_context.h"

namespace Brimsel {
namespace {

using device::AdMediation;

// What one showing is taken to be worth.
constexpr float kBannerValue = 1;
constexpr float kFullScreenValue = 3.5f;

AdMediation& Mediation() { return engine::State<AdMediation>(); }

/// Tells the mediation service when the game loses and regains the focus.
class AdFocusListener : public engine::Component {
 public:
  void OnFocus(bool hasFocus) override { Mediation().SetPaused(!hasFocus); }
};

}  // namespace

void IronSourceAdapter::BeforeSceneLoad() {
  const EnvironmentVariables& environment = GlobalContext::Environment();
  for (const char* adUnit : {AdMediation::kRewardedVideo, AdMediation::kInterstitial, AdMediation::kBanner}) {
    Mediation().Init(environment.CurrentPlatform().ironSourceKey, adUnit);
  }
  Mediation().LoadInterstitial();
  Instance().ListenToMediation();
  // The handlers are already in place here, so a showing that the helper starts cannot end
  // unheard.
  AdsHelper::Instance().SetAdNetwork(&Instance());
  GlobalContext::WhenReady([] { GlobalContext::Root().ReceiverAnchor().Add<AdFocusListener>(); });
  if (environment.IsDebugBuild()) Mediation().ValidateIntegration();
}

void IronSourceAdapter::ShowBannerAd(AdsHelper::BannerPosition position) {
  using enum AdsHelper::BannerPosition;
  // The flag is true for the top of the screen; a value outside the two positions loads nothing.
  if (position == Top || position == Bottom) Mediation().LoadBanner(position == Top);
}

void IronSourceAdapter::DestroyBannerAd() { Mediation().DestroyBanner(); }

void IronSourceAdapter::SetBannerAdVisible(bool isVisible) { Mediation().SetBannerVisible(isVisible); }

bool IronSourceAdapter::IsInterstitialAvailable() {
  // A load asked for here may finish later, so this call can answer false and a later one true.
  if (!Mediation().IsInterstitialReady() && device::DeviceInfo::HasNetwork()) Mediation().LoadInterstitial();
  return Mediation().IsInterstitialReady();
}

void IronSourceAdapter::ShowInterstitialAd() { Mediation().ShowInterstitial(); }

bool IronSourceAdapter::IsRewardedVideoAvailable() { return Mediation().IsRewardedVideoAvailable(); }

void IronSourceAdapter::ShowRewardedVideoAd() { Mediation().ShowRewardedVideo(); }

void IronSourceAdapter::OptIn() { Mediation().SetConsent(true); }

void IronSourceAdapter::OptOut() { Mediation().SetConsent(false); }

void IronSourceAdapter::ListenToMediation() {
  AdMediation& mediation = Mediation();
  mediation.bannerLoaded.Add([this] {
    // A banner that finishes loading while the helper counts none as showing is hidden instead of
    // reported.
    if (AdsHelper::Instance().IsShowingBanner()) return OnBannerSuccess(kBannerValue);
    AdsHelper::Instance().SetBannerAdVisible(false);
  });
  mediation.bannerLoadFailed.Add([this](std::string_view error) { OnBannerFailed(kBannerValue, error); });
  mediation.interstitialShowFailed.Add([this](std::string_view error) {
    OnInterstitialFailed(kFullScreenValue, error);
    Mediation().LoadInterstitial();
  });
  // Success is reported when the interstitial closes, not when it opens.
  mediation.interstitialClosed.Add([this] {
    OnInterstitialSuccess(kFullScreenValue);
    Mediation().LoadInterstitial();
  });
  mediation.videoRewarded.Add([this] { OnRewardedVideoRewarded(); });
  mediation.videoClosed.Add([this] { OnRewardedVideoClosed(kFullScreenValue); });
  mediation.videoShowFailed.Add([this](std::string_view error) { OnRewardedVideoFailed(kFullScreenValue, error); });
}

}  // namespace Brimsel
