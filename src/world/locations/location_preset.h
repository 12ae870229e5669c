#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "world/locations/level_preset.h"

namespace Scripts {

class LevelEnvironmentSettings;

/// The camera's background for a stretch of rooms, both ends included.
struct LocationTexturesPreset {
  engine::Vec2 locationLevelRange;
  engine::Color camColor;

  void Describe(engine::Fields& fields);
};

/// A location: how the menus show it, its rooms, its looks, and how fast its enemies grow stronger.
class LocationPreset : public engine::Asset {
 public:
  void Describe(engine::Fields& fields) override;
  void Read(const engine::Node& node) override;

  /// Counted from 1.
  int LocationIndex() const { return locationIndex; }
  const std::string& LocationName() const { return locationName; }
  const std::string& LocationDescriptionText() const { return locationDescriptionText; }
  const engine::Ref<engine::Sprite>& LocationPreviewSprite() const { return locationPreviewSprite; }
  /// What is shown of it while it is locked.
  const engine::Ref<engine::Sprite>& LocationPreviewShapeSprite() const { return locationPreviewShapeSprite; }
  const std::vector<LocationTexturesPreset>& TexturesPresets() const { return texturesPresets; }
  const std::vector<LevelPreset>& LocationLevelsList() const { return locationLevelsList; }
  const std::vector<engine::Ref<LevelEnvironmentSettings>>& EnvironmentSettings() const { return environmentSettings; }
  float EnemyDamageMultiplier() const { return enemyDamageMultiplier; }
  float EnemyHealthMultiplier() const { return enemyHealthMultiplier; }

  /// The last band that holds the room, or else the first.
  const LocationTexturesPreset& GetLocationTextures(float roomIndex) const;
  /// The last theme that holds the current room, or else the first theme of the first location.
  const LevelEnvironmentSettings& CurrentLocationObject() const;

 private:
  int locationIndex = 1;
  std::string locationName;
  engine::Ref<engine::Sprite> locationPreviewSprite;
  engine::Ref<engine::Sprite> locationPreviewShapeSprite;
  std::string locationDescriptionText;
  std::vector<LocationTexturesPreset> texturesPresets;
  std::vector<LevelPreset> locationLevelsList;
  std::vector<engine::Ref<LevelEnvironmentSettings>> environmentSettings;
  float enemyDamageMultiplier = 0;
  float enemyHealthMultiplier = 0;
};

}  // namespace Scripts
