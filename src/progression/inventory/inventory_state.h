#pragma once

#include "core/upgrades/upgrade_settings.h"
#include "engine/scene/state.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/items/level_price_settings.h"

namespace Scripts {

/// What the source files of the `InventoryManager` share; nobody else's concern.
struct InventoryState {
  static InventoryState& Get() { return engine::State<InventoryState>(); }

  void SaveEquipped() const;
  /// The worn entry of that kind, and among rings the one of that number; null when there is none.
  ItemInInventory* FindEquipped(EquipmentType type, int ringNumber = 0);

  std::vector<engine::Ref<EquipmentSettings>> allEquipment;
  engine::Ref<ItemRaritySettings> itemsRaritySettings;
  engine::Ref<ItemBonusSettings> itemBonusSettings;
  engine::Ref<Palvanteer::UpgradeSettings> itemLevelSettings;
  engine::Ref<ItemLevelUpgradeSettings> itemLevelUpgradeSettings;
  engine::Ref<MaterialsSettings> materialsSettings;

  std::vector<ItemInInventory> itemsInInventory;
  std::vector<ItemInInventory> lastEquippedItems;
  /// Stored items that this version cannot show. They are stored again, behind the others.
  std::vector<ItemInInventory> unknownInInventory;
  std::vector<ItemInInventory> unknownEquipped;
  bool newItems = false;

  std::vector<ItemInInventory> itemsInInventoryFuse;
  int itemsCountForFuse = 0;
  bool fuseIsReady = false;
};

inline void Renumber(std::vector<ItemInInventory>& items) {
  for (int position = 0; ItemInInventory & item : items) item.SlotIndex = position++;
}

}  // namespace Scripts
