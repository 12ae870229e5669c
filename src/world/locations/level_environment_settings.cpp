/*
 * Reads a theme from its asset and translates the kind of a map cell into the template that the
 * theme puts there.
 */
#include "world/locations/level_environment_settings.h"

#include "engine/assets/fields.h"
#include "world/rooms/tiles/water_tile_atlas.h"

namespace Scripts {

void LevelEnvironmentSettings::Describe(engine::Fields& fields) {
  // A theme cannot do without its range of rooms and its shell; the pieces below are optional.
  fields.Required("locationThemeLevelRange", locationThemeLevelRange);
  fields.Required("locationObject", locationObject);
  fields("mainBlock", mainBlock);
  fields("mainFence", mainFence);
  fields("spikes", spikes);
  fields("water", water);
  fields("waterAtlas", waterAtlas);
}

const engine::Template* LevelEnvironmentSettings::MapElementByType(MapObjectType type) const {
  // Kinds that the theme does not dress end in the default, so a caller must be ready for null.
  switch (type) {
    case MapObjectType::Block: return mainBlock.Get();
    case MapObjectType::WaterBlock: return water.Get();
    case MapObjectType::StaticSpikes: return spikes.Get();
    case MapObjectType::Fence: return mainFence.Get();
    default: return nullptr;
  }
}

}  // namespace Scripts
