/*
 * Loads a location's asset and chooses the camera band and the theme that fit a room. Read checks
 * the loaded lists, because both choices fall back on the front of one. They search from the back,
 * so where ranges overlap the later entry wins. The band is chosen for a given room, while the
 * theme follows the room that LocationManager holds at the time of the call.
 */
#include "world/locations/location_preset.h"

#include <ranges>

#include "engine/assets/fields.h"
#include "world/locations/level_environment_settings.h"
#include "world/locations/location_manager.h"

namespace Scripts {
namespace {

// Both ends count: with bands 1 to 10 and 10 to 20, room 10 is in both, and the backward search
// picks the second.
bool Holds(engine::Vec2 range, float roomIndex) { return range.x <= roomIndex && roomIndex <= range.y; }

}  // namespace

void LocationTexturesPreset::Describe(engine::Fields& fields) {
  fields.Required("locationLevelRange", locationLevelRange);
  fields.Required("camColor", camColor);
}

void LocationPreset::Describe(engine::Fields& fields) {
  fields.Required("locationIndex", locationIndex);
  fields("locationName", locationName);
  fields("locationPreviewSprite", locationPreviewSprite);
  fields("locationPreviewShapeSprite", locationPreviewShapeSprite);
  fields("locationDescriptionText", locationDescriptionText);
  fields("texturesPresets", texturesPresets);
  fields("locationLevelsList", locationLevelsList);
  fields("environmentSettings", environmentSettings);
  fields("enemyDamageMultiplier", enemyDamageMultiplier);
  fields("enemyHealthMultiplier", enemyHealthMultiplier);
}

void LocationPreset::Read(const engine::Node& node) {
  Asset::Read(node);
  // Progress is kept at the index less 1, so index 0 would ask for slot -1.
  if (locationIndex < 1) node.Fail("a location's index starts at 1");
  if (texturesPresets.empty() || environmentSettings.empty() || locationLevelsList.empty()) {
    node.Fail("a location needs a colour band, a theme and a room");
  }
}

const LocationTexturesPreset& LocationPreset::GetLocationTextures(float roomIndex) const {
  for (const LocationTexturesPreset& band : std::views::reverse(texturesPresets)) {
    if (Holds(band.locationLevelRange, roomIndex)) return band;
  }
  return texturesPresets.front();
}

const LevelEnvironmentSettings& LocationPreset::CurrentLocationObject() const {
  for (const auto& theme : std::views::reverse(environmentSettings)) {
    if (Holds(theme->LocationThemeLevelRange(), float(LocationManager::CurrentRoomIndex()))) return *theme;
  }
  return *LocationManager::AllLocations().front()->environmentSettings.front();
}

}  // namespace Scripts
