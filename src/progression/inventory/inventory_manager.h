#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "progression/inventory/inventory_events.h"
#include "progression/items/item_bonus_settings.h"
#include "progression/items/item_review_data.h"
#include "progression/items/materials_settings.h"

namespace Palvanteer {
class UpgradeSettings;
}

namespace Scripts {

/// All the equipment that the player owns: the bag, what is worn, and the scrolls. Every change is stored at once.
///
/// One melee and one ranged weapon are always worn, and at most one chest plate and two rings. A stored item that this
/// version of the game does not know stays stored, but is in none of these lists.
class InventoryManager {
 public:
  static constexpr int kRingSlots = 2;
  static constexpr int kItemsInFusion = 3;

  static void Initialize();

  // What is authored.
  static const std::vector<engine::Ref<EquipmentSettings>>& AllEquipment();
  static const ItemRaritySettings& ItemsRaritySettings();
  static const std::vector<Material>& MaterialsSettings();
  static const Palvanteer::UpgradeSettings& ItemLevelSettings();
  /// The definition or the rarity is empty when nothing has that name.
  static ItemReviewData GetWeaponSettings(std::string_view itemName, ItemRarityType rarityName, int levelIndex,
                                          std::vector<ItemBonus> itemBonuses = {});
  static ItemReviewData GetWeaponSettings(const ItemInInventory& item);
  static engine::Color GetRarityColorByType(ItemRarityType rarityName);
  static const Material& GetMaterialSettings(MaterialType materialType);
  static const Material& GetMaterialSettingsEquipmentType(EquipmentType equipmentType);

  // The bag.
  static const std::vector<ItemInInventory>& ItemsInInventory();
  /// True from an item's arrival until `ItemsWereSeen`.
  static bool NewItems();
  static void ItemsWereSeen();
  /// Takes an item, never a material.
  static void AddItemToInventory(const ItemReviewData& itemData);
  /// Removes the entry at the record's `SlotIndex`.
  static void RemoveItemFromInventory(const ItemInInventory& itemToRemove);
  static void ClearInventory();
  static void SortingBySlot();
  static void SortingByRarity();
  static void ResetItemIndexes();
  static void SaveInventory();

  // What is worn.
  static const std::vector<ItemInInventory>& LastEquippedItems();
  /// Puts on the bag entry at the record's `SlotIndex`; what it replaces goes to the bag.
  static void EquipItem(ItemInInventory itemToEquip);
  static ItemReviewData GetLastEquippedItemByItemType(EquipmentType equipmentType);
  static std::vector<ItemReviewData> GetLastEquippedItemsByItemType(EquipmentType equipmentType);
  /// Both weapons, with the talents.
  static float GetAllEquippedItemAttack();
  /// The chest plate, with the talents.
  static float GetAllEquippedItemHealth();
  static float GetAllRingDamage(RingDamageType type);
  /// The sum of the worn second bonuses of that type, in percent.
  static float GetAllBonusValueByType(EquipmentBonusType bonusType);

  // Scrolls.
  static void AddScrollsByType(int scrollsCount, EquipmentType scrollType);
  /// Adds to both counters.
  static void SetScrollCount(int rangeScroll, int meleeScroll);
  /// Adds scrolls or crystals; coins are not a material that is held.
  static void AddMaterial(MaterialType materialType, int count);
  static int GetMaterialsCountEquipmentType(EquipmentType equipmentType);
  static int GetMaterialsCountMaterialType(MaterialType materialType);

  // Rolls, which change nothing.
  static ItemReviewData GetRandomItem();
  static ItemReviewData GetRandomItemChestDefault();
  static ItemReviewData GetRandomItemChestPremium();
  static ItemReviewData GetRandomItemChestEpic();
  static ItemReviewData GetRandomScroll();
  /// A crystal.
  static ItemReviewData GetBadge();
  static const ItemBonusValue& GetRandomBonusForItem();

  // Levels and dismantling.
  /// The levels that an item can have, one for each row of prices.
  static int ItemLevelCount();
  static float GetCurrentCoinPrice(int levelIndex);
  static int GetCurrentScrollsPrice(int levelIndex);
  /// Raises a bag entry or a worn item and takes the scrolls. The cap and the counter are the caller's to check.
  static void ItemLevelUp(const ItemInInventory& itemInInventory, EquipmentType equipmentType, int scrollsCount);
  /// What dismantling gives: a base that triples with each rarity, and the price of every level gained.
  static float GetItemValueCoins(int levelIndex, ItemRarityType rarity = ItemRarityType::Common);
  static int GetItemValueScrolls(int levelIndex, ItemRarityType rarity = ItemRarityType::Common);
  static void DivideItem(const ItemInInventory& itemInInventory, float coins, int scrolls);
  static float GetBonusValue(int levelIndex);

  // Fusing works on a list of its own, of bag and worn items together, which counts only once it is committed.
  static bool FuseIsReady();
  static void CheckFuseIsReady();
  /// As `FuseIsReady`, but for the bag alone and at any rarity.
  static bool CheckIfCanFuseSomething();
  static const std::vector<ItemInInventory>& ItemsInInventoryFuse();
  /// How many entries, at the head of the list, belong to groups that are large enough to fuse.
  static int ItemsCountForFuse();
  static void CalculateInventoryFuse();
  /// Makes one item of the next rarity out of three like entries. It has the first one's level, and is worn if any was.
  static ItemInInventory Fuse(const std::array<int, kItemsInFusion>& picks);
  static void CommitFusions();

 private:
  static void SortingForFuse();
  static void ResetItemIndexesForFuse();
  static void EquipItemAfterFuse(const ItemInInventory& itemToEquip);
  static void CalculateInventoryAfterFuse();
};

}  // namespace Scripts
