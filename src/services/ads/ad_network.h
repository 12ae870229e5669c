/*
 * Defines the two-way contract between AdsHelper and one advertising network. The helper calls the
 * pure virtual operations, and an implementation calls its own On... methods to report back, which
 * by default go to the AdsHelper singleton. An override that does not pass on the end of a
 * full-screen ad leaves the helper waiting, with that ad still marked as showing.
 */
#pragma once

#include <string>

#include "services/ads/ads_helper.h"

namespace Brimsel {

/// An advertising network, as `AdsHelper` drives it. The `On...` operations are its reports, which it passes on.
class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;

  virtual std::string GetNetworkName() const = 0;

  virtual void ShowBannerAd(AdsHelper::BannerPosition position) = 0;
  virtual void DestroyBannerAd() = 0;
  virtual void SetBannerAdVisible(bool isVisible) = 0;
  virtual void OnBannerSuccess(float value) { AdsHelper::Instance().OnBannerSuccess(value); }
  virtual void OnBannerFailed(float value, std::string_view error) {
    AdsHelper::Instance().OnBannerFailed(value, error);
  }

  virtual bool IsInterstitialAvailable() = 0;
  virtual void ShowInterstitialAd() = 0;
  virtual void OnInterstitialSuccess(float value) { AdsHelper::Instance().OnInterstitialSuccess(value); }
  virtual void OnInterstitialFailed(float value, std::string_view error) {
    AdsHelper::Instance().OnInterstitialFailed(value, error);
  }

  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void ShowRewardedVideoAd() = 0;
  // Has to be reported before OnRewardedVideoClosed, since the helper decides about the reward
  // when the video closes.
  virtual void OnRewardedVideoRewarded() { AdsHelper::Instance().OnRewardedVideoRewarded(); }
  virtual void OnRewardedVideoClosed(float value) { AdsHelper::Instance().OnRewardedVideoClosed(value); }
  virtual void OnRewardedVideoFailed(float value, std::string_view error) {
    AdsHelper::Instance().OnRewardedVideoFailed(value, error);
  }

  virtual void OptIn() = 0;
  virtual void OptOut() = 0;
};

}  // namespace Brimsel
