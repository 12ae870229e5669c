#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "progression/items/item_types.h"

namespace Scripts {

/// A pack of scrolls that the trader may offer.
class TraderMaterialSettings : public engine::Asset {
 public:
  void Describe(engine::Fields& fields) override;

  /// The kind of equipment that its scrolls upgrade.
  EquipmentType MaterialType() const { return materialType; }
  const std::string& MaterialName() const { return materialName; }
  const std::string& MaterialEventName() const { return materialEventName; }
  const engine::Ref<engine::Sprite>& MaterialIcon() const { return materialIcon; }
  int MaterialsCount() const { return materialsCount; }
  /// In gems.
  float MaterialPackPrice() const { return materialPackPrice; }

 private:
  EquipmentType materialType{};
  std::string materialName;
  std::string materialEventName;
  engine::Ref<engine::Sprite> materialIcon;
  int materialsCount = 0;
  float materialPackPrice = 0;
};

}  // namespace Scripts
