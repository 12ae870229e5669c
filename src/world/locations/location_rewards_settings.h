#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/vectors.h"

namespace Scripts {

/// One challenge, and what reaching it pays.
struct LocationRewards {
  /// The location's index and the room to clear.
  engine::Vec2 locationChallenge;
  /// Coins.
  float rewardValue = 0;
  /// Gems.
  float stones = 0;
  float energy = 0;
  int keyForChest1 = 0;
  int keyForChest2 = 0;

  void Describe(engine::Fields& fields);
};

/// The challenges of all locations, in the order in which they are claimed.
class LocationRewardsSettings : public engine::Asset {
 public:
  void Describe(engine::Fields& fields) override;

  const std::vector<LocationRewards>& LocationRewardSettings() const { return locationRewardSettings; }

 private:
  std::vector<LocationRewards> locationRewardSettings;
};

}  // namespace Scripts
