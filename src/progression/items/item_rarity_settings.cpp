/*
 * Looks up rarities and their stats, and completes the chest tables on loading. Read copies the
 * matching rarity into each chest row, so that later code can use such a row like a full rarity.
 */
#include "progression/items/item_rarity_settings.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Scripts {

void EquipmentStats::Describe(engine::Fields& fields) {
  fields.Required("type", type);
  fields.Required("baseStat", baseStat);
  fields.Required("perLevelStat", perLevelStat);
}

int EquipmentRarity::Stat(EquipmentType type, int levelIndex) const {
  const auto row = std::ranges::find(EquipmentStats, type, &Scripts::EquipmentStats::type);
  // Level index 0 gives the base alone. With a base of 10 and 3 per level, index 4 gives 10 + 4 *
  // 3 = 22.
  return row == EquipmentStats.end() ? 0 : row->baseStat + levelIndex * row->perLevelStat;
}

void EquipmentRarity::Describe(engine::Fields& fields) {
  fields.Required("rarityName", rarityName);
  fields("rarityColor", rarityColor);
  fields("raritySprite", raritySprite);
  fields("rarityIconSprite", rarityIconSprite);
  fields("maxItemLevel", maxItemLevel);
  fields("rarityApplyChance", rarityApplyChance);
  fields("rarityStatsMultiplier", rarityStatsMultiplier);
  fields("EquipmentStats", EquipmentStats);
}

// The pointer goes into itemRarity, so it must not be kept across a change to that list.
const EquipmentRarity* ItemRaritySettings::Find(ItemRarityType rarityName) const {
  const auto row = std::ranges::find(itemRarity, rarityName, &EquipmentRarity::rarityName);
  return row == itemRarity.end() ? nullptr : &*row;
}

void ItemRaritySettings::Describe(engine::Fields& fields) {
  fields.Required("itemRarity", itemRarity);
  fields.Required("defaultChestRarity", defaultChestRarity);
  fields.Required("premiumChestRarity", premiumChestRarity);
  fields.Required("epicChestRarity", epicChestRarity);
}

void ItemRaritySettings::Read(const engine::Node& node) {
  // Must come first, as the loop needs the tables filled.
  Asset::Read(node);
  for (auto* chest : {&defaultChestRarity, &premiumChestRarity, &epicChestRarity}) {
    for (EquipmentRarity& row : *chest) {
      const EquipmentRarity* rarity = Find(row.rarityName);
      if (!rarity) node.Fail("a chest names a rarity that itemRarity lacks");
      // The copy overwrites the whole row, so the chest's own weight is put back afterwards: a row
      // authored with 0.2 keeps 0.2 even if the rarity itself has 0.5.
      const float weight = row.rarityApplyChance;
      row = *rarity;
      row.rarityApplyChance = weight;
    }
  }
}

}  // namespace Scripts
