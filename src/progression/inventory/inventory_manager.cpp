/*
 * Loads the inventory, keeps the bag in order and writes it back. Initialize reads the authored
 * assets first, since stored items are checked against them, then sorts the records into the bag,
 * worn and unknown lists of the one shared InventoryState. Bag entries are addressed by position,
 * so adding, removing and sorting go through ResetItemIndexes, which renumbers and stores. The
 * events for an added or removed item go out after that, when the positions hold again.
 */
#include "progression/inventory/inventory_manager.h"

#include <algorithm>
#include <tuple>

#include "core/events/pub_sub_manager.h"
#include "engine/assets/assets.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "framework/global_context.h"
#include "progression/inventory/inventory_state.h"

namespace Scripts {
namespace {

using engine::Assets;
using engine::SaveFile;

// These name the stored data, so renaming one would leave existing saves unread.
constexpr char kBagKey[] = "SI";
constexpr char kEquippedKey[] = "LEIs";
constexpr char kNewItemsKey[] = "ANIII";
constexpr char kDebugGrantKey[] = "DEBUG_ITEM";

InventoryState& Self() { return InventoryState::Get(); }

// Puts the unknown records behind the known ones for storing, so that they outlive each save.
std::vector<ItemInInventory> Joined(std::vector<ItemInInventory> first, const std::vector<ItemInInventory>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Needs the settings loaded. Both the name and the rarity have to resolve, since code that works
// on the lists dereferences both.
bool IsKnown(const ItemInInventory& item) {
  const ItemReviewData data = InventoryManager::GetWeaponSettings(item);
  return data.EquipmentSettings && data.Rarity;
}

ItemInInventory RecordOf(const EquipmentSettings& definition) {
  return {
      .ItemName = definition.equipmentName, .ItemType = definition.equipmentType, .ItemIndex = definition.weaponIndex};
}

void LoadSettings() {
  InventoryState& self = Self();
  self.materialsSettings = Assets::Load<MaterialsSettings>("Materials/Materials Settings");
  self.itemBonusSettings = Assets::Load<ItemBonusSettings>("Equipment/Item Bonus Settings/Item Bonus Settings");
  self.itemLevelUpgradeSettings = Assets::Load<ItemLevelUpgradeSettings>(
      "Equipment/Item Level Settings/Item Level Upgrade Settings/ItemLevelUpgradeSettings");
  self.itemLevelSettings =
      Assets::Load<Palvanteer::UpgradeSettings>("Equipment/Item Level Settings/Item Level Settings");
  self.itemsRaritySettings = Assets::Load<ItemRaritySettings>("Equipment/Item Rarity Settings/ItemRaritySettings");
  // Lookups by name take the first match in this list, so a name has to be unique across the
  // folders.
  for (const char* folder : {"Equipment/Weapons", "Equipment/Armors", "Equipment/Rings"}) {
    std::ranges::copy(Assets::LoadAll<EquipmentSettings>(folder), std::back_inserter(self.allEquipment));
  }
}

/// An item's level has a row of prices.
int WithinThePrices(std::string_view key, int levelIndex) {
  // With five rows the range is 0 to 4, which keeps price lookups inside the table.
  return SaveFile::Within(key, levelIndex, 0, InventoryManager::ItemLevelCount() - 1);
}

void LoadItems() {
  InventoryState& self = Self();
  for (ItemInInventory item : SaveFile::Load<ItemsInInventory>(kBagKey).StashedInventory) {
    item.LevelIndex = WithinThePrices(kBagKey, item.LevelIndex);
    (IsKnown(item) ? self.itemsInInventory : self.unknownInInventory).push_back(item);
  }
  for (ItemInInventory item : SaveFile::Load<std::vector<ItemInInventory>>(kEquippedKey)) {
    item.LevelIndex = WithinThePrices(kEquippedKey, item.LevelIndex);
    // If this slot is taken, the type is full; for rings that means two are worn.
    const int lastSlot = item.ItemType == EquipmentType::Ring ? InventoryManager::kRingSlots - 1 : 0;
    if (!IsKnown(item)) {
      self.unknownEquipped.push_back(item);
    } else if (self.FindEquipped(item.ItemType, lastSlot)) {
      // It was unknown for a while, and another item has taken its place.
      item.CanEquip = true;
      self.itemsInInventory.push_back(item);
    } else {
      self.lastEquippedItems.push_back(item);
    }
  }
  // An item may have moved from the worn list to the bag above, so the worn list is stored again.
  // If no equipment was ever stored, nothing is written.
  if (SaveFile::KeyExists(kEquippedKey)) self.SaveEquipped();
}

void WearStartWeapon(EquipmentType type) {
  // Runs after loading, so it fills only a type with nothing worn. The weapon is not stored here:
  // until the first SaveEquipped it is put on anew at each start.
  if (Self().FindEquipped(type)) return;
  const auto definition = std::ranges::find_if(Self().allEquipment, [&](const auto& settings) {
    return settings->equipmentType == type && settings->weaponIndex == WeaponIndex::First;
  });
  if (definition != Self().allEquipment.end()) Self().lastEquippedItems.push_back(RecordOf(**definition));
}

/// Once in a debug build: one of everything, and materials to play with.
void GrantDebugItems() {
  constexpr int kPlenty = 10000;
  if (!Brimsel::GlobalContext::Environment().IsDebugBuild() || engine::Preferences::HasKey(kDebugGrantKey)) return;
  // Only the key's presence counts, not its value. It is written before the grant, so a grant that
  // is cut short is not repeated.
  engine::Preferences::SetInt(kDebugGrantKey, 0);
  for (const auto& definition : Self().allEquipment) {
    // Taken by reference, because the address passed below must be that of the entry in the
    // settings, not of a copy that ends with the loop.
    for (const EquipmentRarity& rarity : Self().itemsRaritySettings->itemRarity) {
      InventoryManager::AddItemToInventory({.EquipmentSettings = definition, .Rarity = &rarity});
    }
  }
  InventoryManager::SetScrollCount(kPlenty, kPlenty);
  InventoryManager::AddScrollsByType(kPlenty * InventoryManager::kRingSlots, EquipmentType::Ring);
  InventoryManager::AddScrollsByType(kPlenty, EquipmentType::ChestPlate);
  InventoryManager::AddMaterial(MaterialType::Crystals, kPlenty);
}

void SetNewItems(bool value) {
  Self().newItems = value;
  SaveFile::Save(kNewItemsKey, value);
}

template <class Key>
void SortBag(Key key) {
  std::ranges::stable_sort(Self().itemsInInventory, {}, key);
  InventoryManager::ResetItemIndexes();
  InventoryManager::CheckFuseIsReady();
}

}  // namespace

// Known items come first, so on a later load they claim their slots before an item that was
// unknown until then, which goes to the bag if its slot is full.
void InventoryState::SaveEquipped() const { SaveFile::Save(kEquippedKey, Joined(lastEquippedItems, unknownEquipped)); }

void InventoryManager::Initialize() {
  LoadSettings();
  LoadItems();
  Self().newItems = SaveFile::Load(kNewItemsKey, false);
  // Also stores the bag, with any item that LoadItems moved into it from the worn list.
  ResetItemIndexes();
  WearStartWeapon(EquipmentType::MeleeWeapon);
  WearStartWeapon(EquipmentType::RangeWeapon);
  CheckFuseIsReady();
  GrantDebugItems();
}

const std::vector<engine::Ref<EquipmentSettings>>& InventoryManager::AllEquipment() { return Self().allEquipment; }

const ItemRaritySettings& InventoryManager::ItemsRaritySettings() { return *Self().itemsRaritySettings; }

ItemReviewData InventoryManager::GetWeaponSettings(std::string_view itemName, ItemRarityType rarityName, int levelIndex,
                                                   std::vector<ItemBonus> itemBonuses) {
  const auto definition =
      std::ranges::find_if(AllEquipment(), [&](const auto& settings) { return settings->equipmentName == itemName; });
  return {.EquipmentSettings = definition == AllEquipment().end() ? nullptr : *definition,
          .Rarity = ItemsRaritySettings().Find(rarityName),
          .LevelIndex = levelIndex,
          .ItemBonuses = std::move(itemBonuses)};
}

ItemReviewData InventoryManager::GetWeaponSettings(const ItemInInventory& item) {
  return GetWeaponSettings(item.ItemName, item.RarityName, item.LevelIndex, item.Bonuses);
}

engine::Color InventoryManager::GetRarityColorByType(ItemRarityType rarityName) {
  const EquipmentRarity* rarity = ItemsRaritySettings().Find(rarityName);
  return rarity ? rarity->rarityColor : engine::kWhite;
}

const std::vector<ItemInInventory>& InventoryManager::ItemsInInventory() { return Self().itemsInInventory; }

bool InventoryManager::NewItems() { return Self().newItems; }

void InventoryManager::ItemsWereSeen() { SetNewItems(false); }

void InventoryManager::AddItemToInventory(const ItemReviewData& itemData) {
  // The data needs both a definition and a rarity, since both are dereferenced here.
  ItemInInventory item = RecordOf(*itemData.EquipmentSettings);
  item.RarityName = itemData.Rarity->rarityName;
  item.CanEquip = true;
  item.LevelIndex = itemData.LevelIndex;
  item.Bonuses = itemData.ItemBonuses;
  Self().itemsInInventory.push_back(std::move(item));
  SetNewItems(true);
  ResetItemIndexes();
  // The entry is read back from the bag because only there has it been given its position.
  PubSubManager::Publish(AddItemToInventoryEvent{ItemsInInventory().back()});
  CheckFuseIsReady();
}

void InventoryManager::RemoveItemFromInventory(const ItemInInventory& itemToRemove) {
  std::vector<ItemInInventory>& bag = Self().itemsInInventory;
  // A position outside the bag throws here, before anything changes. The number is copied because
  // itemToRemove may be a reference to the very entry that is erased.
  const int slot = bag.at(itemToRemove.SlotIndex).SlotIndex;
  bag.erase(bag.begin() + slot);
  ResetItemIndexes();
  PubSubManager::Publish(RemoveItemFromInventoryEvent{{.SlotIndex = slot}});
  CheckFuseIsReady();
}

void InventoryManager::ClearInventory() {
  Self().itemsInInventory.clear();
  // Unknown items are kept in a list of their own, so they stay stored even now.
  SaveInventory();
}

void InventoryManager::SortingBySlot() {
  SortBag([](const ItemInInventory& item) {
    // The sort is ascending, so a negated part runs from high to low: rarity values 3 and 1 become
    // -3 and -1, and the rarer item comes first.
    return std::tuple(-int(item.ItemType), item.ItemIndex, -int(item.RarityName), -item.LevelIndex);
  });
}

void InventoryManager::SortingByRarity() {
  SortBag([](const ItemInInventory& item) {
    return std::tuple(-int(item.RarityName), -int(item.ItemType), item.ItemIndex, -item.LevelIndex);
  });
}

void InventoryManager::ResetItemIndexes() {
  Renumber(Self().itemsInInventory);
  SaveInventory();
}

void InventoryManager::SaveInventory() {
  // The type is qualified because inside this class the plain name means the method.
  SaveFile::Save(kBagKey, Scripts::ItemsInInventory{Joined(ItemsInInventory(), Self().unknownInInventory)});
}

}  // namespace Scripts
