#pragma once

namespace Scripts {

/// The level bar's new state.
struct PlayerExperienceChange {
  float CurrentExperienceValue = 0;
  float RequiredExperienceValue = 0;
};

/// The run has gained a level, and an ability is to be chosen.
struct PlayerLevelUp {};

/// The run has reached its last level.
struct PlayerLevelMaxEvent {};

/// A saved run is resumed: its room is to be rebuilt, cleared, with the hero in it.
struct LoadSavedRoomEvent {};

}  // namespace Scripts
