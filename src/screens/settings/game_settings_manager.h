#pragma once

#include <string>

#include "engine/math/vectors.h"
#include "screens/settings/rate_me_popup_settings.h"

namespace Scripts {

/// One step of the graphics setting.
struct GraphicsPreset {
  const char* name;
  const char* nameForEvents;
  float resolutionScale;
};

/// The game's own settings: a few remote values as they stood at launch, the graphics preset, and the schedule of the
/// request for a rating.
class GameSettingsManager {
 public:
  static void Initialize();
  static void LoadFlights();

  /// The seconds that offline earnings must gather before they can be collected.
  static int TimeRewardMin();
  /// 1 asks for hearts, anything else for stars.
  static int RateMePopupHearts();
  /// A plain address, or empty when there is none.
  static const std::string& SupportEmail();
  static const Scripts::RateMePopupSettings& RateMePopupSettings();
  static engine::Vec2 NativeResolution();

  /// The graphics presets, from Low to High.
  static constexpr int kLowestPreset = 0;
  static constexpr int kHighestPreset = 2;

  /// As stored, which may name no preset.
  static int GraphicsPresetIndex();
  /// None when the stored index names no preset.
  static const GraphicsPreset* CurrentGraphicsPreset();
  /// Stores and applies an index. One that names no preset sets only the quality level.
  static void SetGraphicsPresetIndex(int index);

  /// Asks for a rating, if it is time to.
  static void OpenRateMePopupPanel();
  static void UpdateTimeForRateMePopupPanel();
  static void DeactivateRateMePopupPanel();
};

}  // namespace Scripts
