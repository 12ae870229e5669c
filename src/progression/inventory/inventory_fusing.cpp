/*
 * Merges three like items into one of higher rarity on a working list, and takes the outcome over
 * on commit. CalculateInventoryFuse fills the list from the bag and the worn items, Fuse can then
 * run repeatedly on positions in it, and CommitFusions splits it into worn items and bag again.
 * The commit replaces the whole bag, so the list has to be built after the bag's last change.
 */
#include <algorithm>
#include <map>
#include <tuple>

#include "core/events/pub_sub_manager.h"
#include "progression/inventory/inventory_state.h"

namespace Scripts {
namespace {

InventoryState& Self() { return InventoryState::Get(); }

int CountLike(const std::vector<ItemInInventory>& items, const ItemInInventory& item) {
  return int(std::ranges::count_if(items, [&](const ItemInInventory& other) { return other.IsLike(item); }));
}

}  // namespace

bool InventoryManager::FuseIsReady() { return Self().fuseIsReady; }

void InventoryManager::CheckFuseIsReady() {
  std::map<std::tuple<ItemRarityType, EquipmentType, std::string_view>, int> counts;
  // Both scans below share the counts, so two like items in the bag and one worn complete a group.
  // Legendary items drop out before they are counted.
  const auto completesGroup = [&](const ItemInInventory& item) {
    return item.RarityName < ItemRarityType::Legendary &&
           ++counts[{item.RarityName, item.ItemType, item.ItemName}] == kItemsInFusion;
  };
  Self().fuseIsReady = std::ranges::any_of(ItemsInInventory(), completesGroup) ||
                       std::ranges::any_of(LastEquippedItems(), completesGroup);
}

bool InventoryManager::CheckIfCanFuseSomething() {
  return std::ranges::any_of(ItemsInInventory(), [](const ItemInInventory& item) {
    return CountLike(ItemsInInventory(), item) >= kItemsInFusion;
  });
}

const std::vector<ItemInInventory>& InventoryManager::ItemsInInventoryFuse() { return Self().itemsInInventoryFuse; }

int InventoryManager::ItemsCountForFuse() { return Self().itemsCountForFuse; }

void InventoryManager::CalculateInventoryFuse() {
  std::vector<ItemInInventory>& working = Self().itemsInInventoryFuse;
  working = ItemsInInventory();
  for (int ringNumber = 0; ItemInInventory worn : LastEquippedItems()) {
    // Numbers the rings in worn order, so that CommitFusions can put them back in that order.
    if (worn.ItemType == EquipmentType::Ring) worn.EquipmentSlotIndex = ringNumber++;
    working.push_back(worn);
  }
  SortingForFuse();
}

void InventoryManager::SortingForFuse() {
  std::vector<ItemInInventory>& working = Self().itemsInInventoryFuse;
  std::ranges::stable_sort(working, {}, [](const ItemInInventory& item) {
    // Negated parts sort from high to low, and false comes before true: among like items the worn
    // ones lead, then the highest levels.
    return std::tuple(-int(item.ItemType), item.ItemIndex, -int(item.RarityName), item.CanEquip, -item.LevelIndex);
  });

  std::vector<ItemInInventory> grouped;
  std::vector<ItemInInventory> others;
  // Each item is counted against the whole list, so the list must stay intact until this loop
  // ends.
  for (const ItemInInventory& item : working)
    (CountLike(working, item) >= kItemsInFusion ? grouped : others).push_back(item);
  Self().itemsCountForFuse = int(grouped.size());
  working = std::move(grouped);
  working.insert(working.end(), others.begin(), others.end());
  ResetItemIndexesForFuse();
}

void InventoryManager::ResetItemIndexesForFuse() { Renumber(Self().itemsInInventoryFuse); }

ItemInInventory InventoryManager::Fuse(const std::array<int, kItemsInFusion>& picks) {
  std::vector<ItemInInventory>& working = Self().itemsInInventoryFuse;
  ItemInInventory result = working.at(picks.front());
  result.RarityName = std::min(ItemRarityType(int(result.RarityName) + 1), ItemRarityType::Legendary);
  // Inputs are marked here and erased together, because erasing one would shift the positions of
  // the others; the picks must be distinct. If the first pick is from the bag, the result takes
  // the slot of the first worn input: picks from the bag, ring slot 1 and ring slot 0 give a ring
  // worn in slot 1.
  for (const int pick : picks) {
    ItemInInventory& input = working.at(pick);
    input.CanDestroy = true;
    if (result.CanEquip && !input.CanEquip) {
      result.CanEquip = false;
      result.EquipmentSlotIndex = input.EquipmentSlotIndex;
    }
  }
  std::erase_if(working, [](const ItemInInventory& item) { return item.CanDestroy; });
  working.push_back(result);
  SortingForFuse();
  return result;
}

void InventoryManager::CommitFusions() {
  std::vector<ItemInInventory>& working = Self().itemsInInventoryFuse;
  // Bag entries move to the front and the returned range is the worn rest, which is copied out
  // before the erase invalidates it.
  const auto wornPart = std::ranges::stable_partition(working, &ItemInInventory::CanEquip);
  std::vector<ItemInInventory> worn(wornPart.begin(), wornPart.end());
  working.erase(wornPart.begin(), wornPart.end());

  // A fusion can leave fewer rings than were worn, so all come off, and go back on in the order of their slots.
  std::erase_if(Self().lastEquippedItems,
                [](const ItemInInventory& item) { return item.ItemType == EquipmentType::Ring; });
  std::ranges::stable_sort(worn, {}, &ItemInInventory::EquipmentSlotIndex);
  for (const ItemInInventory& item : worn) EquipItemAfterFuse(item);
  CalculateInventoryAfterFuse();
}

void InventoryManager::EquipItemAfterFuse(const ItemInInventory& itemToEquip) {
  // Rings were all taken off before this, so they are appended; another type overwrites the item
  // worn until now.
  if (ItemInInventory* worn = Self().FindEquipped(itemToEquip.ItemType, kRingSlots - 1)) {
    *worn = itemToEquip;
  } else {
    Self().lastEquippedItems.push_back(itemToEquip);
  }
  PubSubManager::Publish(ChangeEquipmentEvent{itemToEquip});
  Self().SaveEquipped();
}

void InventoryManager::CalculateInventoryAfterFuse() {
  // The worn items must have left the working list by now, or they would be in the bag as well.
  Self().itemsInInventory = Self().itemsInInventoryFuse;
  ResetItemIndexes();
  CheckFuseIsReady();
}

}  // namespace Scripts
