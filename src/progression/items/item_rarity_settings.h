#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/math/color.h"
#include "progression/items/item_types.h"

namespace Scripts {

/// The stat of one kind of item at one rarity.
struct EquipmentStats {
  EquipmentType type{};
  int baseStat = 0;
  int perLevelStat = 0;

  void Describe(engine::Fields& fields);
};

/// All that depends on an item's rarity.
struct EquipmentRarity {
  ItemRarityType rarityName{};
  engine::Color rarityColor;
  /// A cell's background.
  engine::Ref<engine::Sprite> raritySprite;
  engine::Ref<engine::Sprite> rarityIconSprite;
  /// How many levels there are, so the last level index is one less.
  int maxItemLevel = 1;
  /// Its weight in a roll over the table that holds it.
  float rarityApplyChance = 0;
  float rarityStatsMultiplier = 1;
  std::vector<Scripts::EquipmentStats> EquipmentStats;

  /// 0 for a kind that has no row.
  int Stat(EquipmentType type, int levelIndex) const;
  void Describe(engine::Fields& fields);
};

/// The rarities, in order, and what each chest can hold. A chest's row is authored as a rarity's name and a weight; the
/// rest of it is that rarity's.
struct ItemRaritySettings : engine::Asset {
  std::vector<EquipmentRarity> itemRarity;
  std::vector<EquipmentRarity> defaultChestRarity;
  std::vector<EquipmentRarity> premiumChestRarity;
  std::vector<EquipmentRarity> epicChestRarity;

  /// Null for a value that is no rarity.
  const EquipmentRarity* Find(ItemRarityType rarityName) const;
  void Describe(engine::Fields& fields) override;
  void Read(const engine::Node& node) override;
};

}  // namespace Scripts
