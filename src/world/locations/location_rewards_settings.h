#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/vectors.h"

namespace Scripts {

/// One challenge, and what reaching it pays.
struct LocationRewardSetting {
  /// The location's index and the room to clear.
  engine::Vec2 locationChallenge;

  void Describe(engine::Fields& fields);
};

/// The challenges of all locations, in the order in which they are claimed.
class LocationRewardsSettings : public engine::Asset {
 public:
  void Describe(engine::Fields& fields) override;

  std::vector<LocationRewardSetting> locationRewardSettings;
};

}  // namespace Scripts
