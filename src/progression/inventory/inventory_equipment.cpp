/*
 * Puts bag items on and derives the player's combat numbers from what is worn. Equipping moves
 * records between the bag and the worn list of the shared InventoryState, then announces the
 * change, stores it and recounts the fusion groups. The sums are worked out on each call from the
 * worn records, so there is no total to refresh.
 */
#include "core/events/pub_sub_manager.h"
#include "progression/inventory/inventory_state.h"
#include "progression/talents/talents_manager.h"

namespace Scripts {
namespace {

float WornStat(EquipmentType type) { return float(InventoryManager::GetLastEquippedItemByItemType(type).Stat()); }

/// A stat of the equipment, with what the smith makes of it and what a talent adds.
float WithTalents(float stat, TalentType flatTalent) {
  // The flat talent is added after the multiplication, so smithing does not raise it: a stat of
  // 100 with 0.1 and 5 gives 115.
  return stat * (1 + TalentsManager::ValueOf(TalentType::Blacksmithing)) + TalentsManager::ValueOf(flatTalent);
}

}  // namespace

ItemInInventory* InventoryState::FindEquipped(EquipmentType type, int ringNumber) {
  for (ItemInInventory& item : lastEquippedItems) {
    // The number counts down over rings only; another type matches at once, whatever the number.
    // Asked for ring 1, the first ring lowers it to 0 and the second is returned, so with one ring
    // worn the answer is null.
    if (item.ItemType == type && (type != EquipmentType::Ring || ringNumber-- == 0)) return &item;
  }
  return nullptr;
}

const std::vector<ItemInInventory>& InventoryManager::LastEquippedItems() {
  return InventoryState::Get().lastEquippedItems;
}

void InventoryManager::EquipItem(ItemInInventory itemToEquip) {
  InventoryState& self = InventoryState::Get();
  itemToEquip.CanEquip = false;
  RemoveItemFromInventory(itemToEquip);

  // Finding the last ring means that both ring slots are full; for other types one worn item is
  // enough. So a second ring is appended, and a third replaces the one at its EquipmentSlotIndex.
  if (self.FindEquipped(itemToEquip.ItemType, kRingSlots - 1)) {
    ItemInInventory& worn =
        *self.FindEquipped(itemToEquip.ItemType, std::clamp(itemToEquip.EquipmentSlotIndex, 0, kRingSlots - 1));
    // The old record has to reach the bag before it is overwritten.
    AddItemToInventory(GetWeaponSettings(worn));
    worn = itemToEquip;
  } else {
    self.lastEquippedItems.push_back(itemToEquip);
  }
  PubSubManager::Publish(ChangeEquipmentEvent{itemToEquip});
  self.SaveEquipped();
  CheckFuseIsReady();
}

ItemReviewData InventoryManager::GetLastEquippedItemByItemType(EquipmentType equipmentType) {
  const ItemInInventory* worn = InventoryState::Get().FindEquipped(equipmentType);
  return worn ? GetWeaponSettings(*worn) : ItemReviewData{};
}

std::vector<ItemReviewData> InventoryManager::GetLastEquippedItemsByItemType(EquipmentType equipmentType) {
  std::vector<ItemReviewData> items;
  for (const ItemInInventory& worn : LastEquippedItems()) {
    if (worn.ItemType == equipmentType) items.push_back(GetWeaponSettings(worn));
  }
  return items;
}

float InventoryManager::GetAllEquippedItemAttack() {
  return WithTalents(WornStat(EquipmentType::RangeWeapon) + WornStat(EquipmentType::MeleeWeapon), TalentType::Damage);
}

float InventoryManager::GetAllEquippedItemHealth() {
  return WithTalents(WornStat(EquipmentType::ChestPlate), TalentType::Vitality);
}

float InventoryManager::GetAllRingDamage(RingDamageType type) {
  int damage = 0;
  for (const ItemReviewData& ring : GetLastEquippedItemsByItemType(EquipmentType::Ring)) {
    const RingDamageType target = ring.EquipmentSettings->ringDamageType;
    // A ring for All counts towards whichever type is asked for.
    if (target == type || target == RingDamageType::All) damage += ring.Stat();
  }
  return float(damage);
}

float InventoryManager::GetAllBonusValueByType(EquipmentBonusType bonusType) {
  float sum = 0;
  for (const ItemInInventory& worn : LastEquippedItems()) {
    const EquipmentSettings& definition = *GetWeaponSettings(worn).EquipmentSettings;
    if (definition.secondBonusType == bonusType) sum += definition.secondBonusValue;
  }
  return sum;
}

}  // namespace Scripts
