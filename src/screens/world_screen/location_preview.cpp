/*
 * Fills a tile from its location and switches between picture and silhouette by what the selected
 * difficulty has unlocked. SetLocationInfo must come first, since UpdateLocationInfo reads the
 * location it keeps and can then be repeated alone.
 */
#include "screens/world_screen/location_preview.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/world_screen/difficulty_look.h"
#include "world/locations/location_preset.h"

namespace Scripts {

void LocationPreview::SetLocationInfo(LocationPreset& location) {
  locationPreset = location;
  locationPreviewImage->SetSprite(location.LocationPreviewSprite());
  locationShapeImage->SetSprite(location.LocationPreviewShapeSprite());
  locationNumberText->SetText(std::to_string(location.LocationIndex()));
  UpdateLocationInfo();
}

void LocationPreview::UpdateLocationInfo() {
  // Location numbers start at 1, so a count of 3 unlocks locations 1 to 3.
  const bool isUnlocked = UnlockedLocationCount() >= locationPreset->LocationIndex();
  locationPreviewImage->SetEnabled(isUnlocked);
  locationShapeImage->Owner().SetActive(!isUnlocked);
}

void LocationPreview::Describe(engine::Fields& fields) {
  fields.Required("locationShapeImage", locationShapeImage);
  fields.Required("locationPreviewImage", locationPreviewImage);
  fields.Required("locationNumberText", locationNumberText);
}

}  // namespace Scripts
