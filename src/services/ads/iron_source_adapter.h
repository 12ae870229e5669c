#pragma once

#include "services/ads/ad_network.h"

namespace Brimsel {

/// The game's ad network: the device's mediation service.
class IronSourceAdapter : public Singleton<IronSourceAdapter>, public IAdNetwork {
 public:
  /// The start-up hook: starts the service and installs the adapter.
  static void BeforeSceneLoad();

  std::string GetNetworkName() const override { return "IronSource"; }
  void ShowBannerAd(AdsHelper::BannerPosition position) override;
  void DestroyBannerAd() override;
  void SetBannerAdVisible(bool isVisible) override;
  bool IsInterstitialAvailable() override;
  void ShowInterstitialAd() override;
  bool IsRewardedVideoAvailable() override;
  void ShowRewardedVideoAd() override;
  void OptIn() override;
  void OptOut() override;

 private:
  void ListenToMediation();
};

}  // namespace Brimsel
