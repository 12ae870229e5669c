/*
 * Names the fields under which owned items and the bag's list are stored. The keys are part of the
 * stored format, so renaming one loses what was saved under it.
 */
#include "progression/items/item_in_inventory.h"

#include "engine/assets/fields.h"

namespace Scripts {

void ItemInInventory::Describe(engine::Fields& fields) {
  fields("SlotIndex", SlotIndex);
  fields("ItemName", ItemName);
  fields("ItemType", ItemType);
  fields("ItemIndex", ItemIndex);
  fields("RarityName", RarityName);
  fields("CanEquip", CanEquip);
  fields("CanDestroy", CanDestroy);
  fields("LevelIndex", LevelIndex);
  fields("EquipmentSlotIndex", EquipmentSlotIndex);
  fields("Bonuses", Bonuses);
}

void ItemsInInventory::Describe(engine::Fields& fields) { fields("StashedInventory", StashedInventory); }

}  // namespace Scripts
