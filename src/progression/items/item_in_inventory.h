#pragma once

#include "progression/items/item_bonus.h"

namespace Scripts {

/// An item that the player owns, as it is stored.
struct ItemInInventory {
  /// Its position in the bag or in the fuse list; means nothing while it is worn.
  int SlotIndex = 0;
  std::string ItemName;
  EquipmentType ItemType{};
  WeaponIndex ItemIndex{};
  ItemRarityType RarityName{};
  /// True in the bag, false while it is worn.
  bool CanEquip = false;
  /// Marks what a fusion is consuming; false in every stored list.
  bool CanDestroy = false;
  int LevelIndex = 0;
  /// For a ring that is worn or about to be: which of the two worn rings is meant.
  int EquipmentSlotIndex = 0;
  std::vector<ItemBonus> Bonuses;

  /// Whether the two can go into one fusion.
  bool IsLike(const ItemInInventory& other) const {
    return ItemType == other.ItemType && ItemIndex == other.ItemIndex && RarityName == other.RarityName;
  }

  void Describe(engine::Fields& fields);
  bool operator==(const ItemInInventory&) const = default;
};

/// The stored form of the bag.
struct ItemsInInventory {
  std::vector<ItemInInventory> StashedInventory;

  void Describe(engine::Fields& fields);
};

}  // namespace Scripts
