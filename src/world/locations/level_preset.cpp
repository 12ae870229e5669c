/*
 * Fills a room's record, either from an asset, where the map is required and the enemies are
 * optional, or through SetData, which replaces both together.
 */
#include "world/locations/level_preset.h"

#include "engine/assets/fields.h"

namespace Scripts {

void LevelPreset::Describe(engine::Fields& fields) {
  fields.Required("levelTexture", levelTexture);
  fields("availableEnemyTemplates", availableEnemyTemplates);
}

void LevelPreset::SetData(engine::Ref<engine::MapImage> texture, Templates enemyTemplates) {
  levelTexture = std::move(texture);
  availableEnemyTemplates = std::move(enemyTemplates);
}

}  // namespace Scripts
