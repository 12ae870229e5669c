#pragma once

#include <vector>

#include "engine/assets/map_image.h"
#include "engine/assets/template.h"

namespace Scripts {

/// A room as it is authored: its map, and the enemies from which each spawn point draws one. It is a record, so that a
/// location lists its rooms a line each.
class LevelPreset {
 public:
  using Templates = std::vector<engine::Ref<engine::Template>>;

  void Describe(engine::Fields& fields);

  const engine::Ref<engine::MapImage>& LevelTexture() const { return levelTexture; }
  const Templates& AvailableEnemyTemplates() const { return availableEnemyTemplates; }

  void SetData(engine::Ref<engine::MapImage> texture, Templates enemyTemplates);
  void ClearData() { SetData(nullptr, {}); }

 private:
  engine::Ref<engine::MapImage> levelTexture;
  Templates availableEnemyTemplates;
};

}  // namespace Scripts
