#pragma once

#include "engine/scene/ref.h"
#include "world/locations/room_type.h"

namespace Scripts {

class LocationPreset;

/// Another location has been selected.
struct LocationChangeEvent {
  engine::Ref<LocationPreset> CurrentLocation;
};

/// The current room has been worked out.
struct LocationRoomTypeChangeEvent {
  Scripts::RoomType RoomType = Scripts::RoomType::Default;
};

/// The player claims the reward of the current challenge.
struct LocationChallengeRewardClaimed {};

}  // namespace Scripts
