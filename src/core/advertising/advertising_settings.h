/*
 * Holds advertising settings and ad unit names as assets, plus a component with a hook. Each asset
 * lists its members in Describe, which pairs a text key with the member itself.
 */
#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/hook.h"

namespace Palvanteer {

// The core's own place for advertising. This game shows its videos through the publisher's service instead.

struct AdvertisingSettings : engine::Asset {
  // Off unless the described data turns it on.
  bool useAdvertisingSystem = false;
  std::string appId;
  float firstInterstitialShowDelay = 0;
  float interstitialShowCooldown = 0;
  float adLoadDelay = 0;

  // Each key repeats its member's name. A member left out here would stay unknown to the fields
  // object and keep its default.
  void Describe(engine::Fields& fields) override {
    fields("useAdvertisingSystem", useAdvertisingSystem);
    fields("appId", appId);
    fields("firstInterstitialShowDelay", firstInterstitialShowDelay);
    fields("interstitialShowCooldown", interstitialShowCooldown);
    fields("adLoadDelay", adLoadDelay);
  }
};

struct AdUnitsSettings : engine::Asset {
  std::string bannerAdUnit;
  std::string interstitialAdUnit;
  std::string rewardedAdUnit;

  void Describe(engine::Fields& fields) override {
    fields("bannerAdUnit", bannerAdUnit);
    fields("interstitialAdUnit", interstitialAdUnit);
    fields("rewardedAdUnit", rewardedAdUnit);
  }
};

struct AdvertisingManagerBehaviour : engine::Component {
  // Carries no arguments, so listeners learn only that it fired.
  engine::Hook<> rewardedAdLoad;
};

}  // namespace Palvanteer
