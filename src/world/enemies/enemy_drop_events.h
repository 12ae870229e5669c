#pragma once

#include "engine/math/vectors.h"

// What a dying enemy leaves behind, and where in the world.
namespace Scripts {

struct DropExperienceEvent {
  engine::Vec3 Position;
};

/// Published at every death; whether an item falls is the listener's decision.
struct DropWeaponEvent {
  engine::Vec3 Position;
};

struct DropScrollEvent {
  engine::Vec3 Position;
};

struct DropBadgesEvent {
  engine::Vec3 Position;
  int Amount = 0;
};

struct DropHearthObjectEvent {
  engine::Vec3 ObjectPosition;
  int HearthsCount = 0;
  /// What each heart heals, in per cent of the hero's maximum health.
  float HealthValuePercent = 0;
};

struct DropUltimateObjectEvent {
  engine::Vec3 ObjectPosition;
};

}  // namespace Scripts
