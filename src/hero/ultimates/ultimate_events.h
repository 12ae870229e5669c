#pragma once

#include <string>

#include "engine/math/color.h"

namespace Scripts {

/// Adds to the ultimate's charge, unless it is running.
struct IncreaseUltimateProgressEvent {
  float IncreaseUltimateProgressValue = 0;
};

/// How full the charge now is, in 0..1.
struct UpdatePlayerUltimateProgressEvent {
  float CurrentPercentValue = 0;
};

/// An ultimate was cast: the screen flashes.
struct UltimateBlinkScreenEvent {};

/// An ultimate was cast: its name is shown.
struct OnUltimateUseEvent {
  std::string FirstNamePart;
  std::string SecondNamePart;
  engine::Color TextColor;
};

}  // namespace Scripts
