#pragma once

#include "engine/scene/object.h"

namespace engine {
class ModelAsset;
class Scenery;
class SpriteRenderer;
}  // namespace engine

namespace Scripts {

/// The hero of this run has been made.
struct SetPlayerObjectEvent {
  engine::Ref<engine::Object> PlayerObject;
};

/// The tutorial's last room wants the ultimate ready.
struct GetUltyForTutorialEvent {};

/// A room of a location has been cleared.
struct RoomPassedEvent {
  int LocationIndex = 0;
  int RoomIndex = 0;
};

/// A piece of a room offers itself to be dressed in its location's theme.
struct AddItemFromLocation {
  engine::Ref<engine::Scenery> MeshRenderer;
  engine::Ref<engine::ModelAsset> MeshFilter;
  engine::Ref<engine::SpriteRenderer> SpriteRenderer;
};

/// The hero has gone through the exit.
struct BlinkScreenEvent {};

/// Experience won at a figure: orbs appear there and fly to the hero.
struct ForceCollectExperience {
  engine::Vec3 Position;
  float ExperienceMultiplier = 0;
};

}  // namespace Scripts
