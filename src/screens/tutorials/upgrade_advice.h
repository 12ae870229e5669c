#pragma once

#include "engine/scene/object.h"
#include "progression/items/equipment_settings.h"

namespace Scripts {

/// Whether the player holds the scrolls and the coins for the next level of such an item.
bool CanAffordUpgrade(EquipmentType type, int levelIndex);

/// The first of the bag's cells whose item can be upgraded now, or null.
engine::Object* FindUpgradableCell(const engine::Object& bag);

}  // namespace Scripts
