#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "progression/items/item_types.h"

namespace Scripts {

/// How a kind of scroll, or the crystals, are shown.
struct Material {
  std::string materialName;
  std::string materialDescription;
  MaterialType materialType{};
  engine::Ref<engine::Sprite> previewIcon;

  void Describe(engine::Fields& fields);
};

/// The first material stands in for any that is missing.
struct MaterialsSettings : engine::Asset {
  std::vector<Material> materials;

  void Describe(engine::Fields& fields) override;
};

}  // namespace Scripts
