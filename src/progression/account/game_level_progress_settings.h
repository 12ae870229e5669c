#pragma once

#include "core/math/progressions.h"

namespace Scripts {

/// The experience that each account level takes to leave.
struct GameLevelProgressSettings : engine::Asset {
  GeometricProgression levelUpRequiredExperience;

  void Describe(engine::Fields& fields) override { levelUpRequiredExperience.Describe(fields); }
};

}  // namespace Scripts
