#pragma once

#include <string>

#include "framework/event_center.h"

namespace Brimsel {

enum class AdsType { Banner, Interstitial, RewardedVideo };
enum class AdsState { Attempt, Success, Fail };

/// One step of an advertising flow.
struct OnAdsEvent : IEventWithData {
  /// "none" unless the step is a failure.
  std::string error;
  /// The placement that the requester named.
  std::string source;
  std::string network;
  AdsState state = AdsState::Attempt;
  float value = 0;
  AdsType adsType = AdsType::Banner;
};

/// A request found no advertisement loaded.
struct OnAdsNoFillEvent : IEventWithData {
  std::string source;
  AdsType adsType = AdsType::Banner;
};

}  // namespace Brimsel
