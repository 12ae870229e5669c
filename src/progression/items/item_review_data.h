#pragma once

#include "progression/items/equipment_settings.h"
#include "progression/items/item_bonus.h"
#include "progression/items/item_rarity_settings.h"

namespace Scripts {

/// An item or a material on its way from a roll or from storage to a screen or the bag. Left empty, it stands for
/// "nothing of that kind is worn".
struct ItemReviewData {
  /// Empty for a material.
  engine::Ref<Scripts::EquipmentSettings> EquipmentSettings;
  Scripts::MaterialType MaterialType{};
  /// A row of the rarity settings, which last as long as the application.
  const EquipmentRarity* Rarity = nullptr;
  bool CanEquip = false;
  int LevelIndex = 0;
  std::vector<ItemBonus> ItemBonuses;

  /// The item's attack, health or ring damage at its rarity and level; 0 without an item.
  int Stat() const {
    return EquipmentSettings && Rarity ? Rarity->Stat(EquipmentSettings->equipmentType, LevelIndex) : 0;
  }
};

}  // namespace Scripts
