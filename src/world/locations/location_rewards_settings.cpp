/*
 * Ties the challenges' asset fields to their members: each entry must state its challenge, while a
 * payment that is left out stays at its default of 0.
 */
#include "world/locations/location_rewards_settings.h"

#include "engine/assets/fields.h"

namespace Scripts {

void LocationRewards::Describe(engine::Fields& fields) {
  fields.Required("locationChallenge", locationChallenge);
  fields("rewardValue", rewardValue);
  fields("stones", stones);
  fields("energy", energy);
  fields("keyForChest1", keyForChest1);
  fields("keyForChest2", keyForChest2);
}

void LocationRewardsSettings::Describe(engine::Fields& fields) {
  fields("locationRewardSettings", locationRewardSettings);
}

}  // namespace Scripts
