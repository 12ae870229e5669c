#pragma once

#include <array>
#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"
#include "framework/singleton.h"

namespace Palvanteer {

// Systems that hold a place in the start-up, but for which this game has no work.

struct SocialManager {
  static void Initialize() {}
  static void ShowLeaderboards(int /*score*/) {}
};

struct CreativeManager {
  static void Initialize() {}
};

struct FlightManager {
  static void Initialize() {}
};

struct PlayerStatusManager : Brimsel::Singleton<PlayerStatusManager> {
  void Init() {}
};

struct SocialSettings : engine::Asset {
  std::string leaderboardName;

  void Describe(engine::Fields& fields) override { fields("leaderboardName", leaderboardName); }
};

struct ScreenshotSettings : engine::Asset {
  std::array<int, 2> resolution{};
  std::string screenshotKey;

  void Describe(engine::Fields& fields) override {
    fields("resolution", resolution);
    fields("screenshotKey", screenshotKey);
  }
};

}  // namespace Palvanteer
