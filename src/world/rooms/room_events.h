#pragma once

#include "engine/scene/object.h"

namespace Scripts {

/// The hero of this run has been made.
struct SetPlayerObjectEvent {
  engine::Ref<engine::Object> PlayerObject;
};

/// The tutorial's last room wants the ultimate ready.
struct GetUltyForTutorialEvent {};

/// The hero has gone through the exit.
struct BlinkScreenEvent {};

/// Experience won at a figure: orbs appear there and fly to the hero.
struct ForceCollectExperience {
  engine::Vec3 Position;
  float ExperienceMultiplier = 0;
};

}  // namespace Scripts
