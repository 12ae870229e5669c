#pragma once

#include "progression/items/item_in_inventory.h"

namespace Scripts {

/// An item entered the bag, as its last entry.
struct AddItemToInventoryEvent {
  ItemInInventory Item;
};

/// A bag entry is gone. Only its `SlotIndex` is filled in.
struct RemoveItemFromInventoryEvent {
  ItemInInventory RemoveItem;
};

/// An item was put on, or a worn one changed.
struct ChangeEquipmentEvent {
  ItemInInventory SelectedEquipment;
};

/// Asks the bag's view to sort and show the bag again.
struct UpdateInventory {};
struct ClearInventoryEvent {};
struct UpdateInventoryAfterFuse {};

}  // namespace Scripts
