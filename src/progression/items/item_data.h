#pragma once

#include "progression/items/item_bonus.h"

namespace Scripts {

/// A collected drop, as the saved run keeps it.
struct ItemData {
  bool IsMaterial = false;
  Scripts::MaterialType MaterialType{};
  /// The definition's name for an item; only a label for a material.
  std::string ItemName;
  ItemRarityType ItemRarity{};
  int LevelIndex = 0;
  std::vector<ItemBonus> ItemBonuses;

  void Describe(engine::Fields& fields);
};

}  // namespace Scripts
