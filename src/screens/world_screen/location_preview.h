#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Scripts {

class LocationPreset;

/// One tile of the location list: the location's picture, or its silhouette while it is locked.
class LocationPreview : public engine::Component {
 public:
  void SetLocationInfo(LocationPreset& location);
  void UpdateLocationInfo();

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Image> locationShapeImage;
  engine::Ref<engine::Image> locationPreviewImage;
  engine::Ref<engine::Text> locationNumberText;

  engine::Ref<LocationPreset> locationPreset;
};

}  // namespace Scripts
