#pragma once

#include "progression/equipment_screen/item_view.h"

namespace Scripts {

/// A cell for an item, a heap of a material, or a reward. Only the bag's cells have a button: a click shows more of
/// what they hold.
class InventorySlot : public ItemView {
 public:
  /// The bag entry that it shows.
  int SlotIndex() const { return slotIndex; }
  void SetIndex(int index) { slotIndex = index; }

  bool IsMaterial() const { return isMaterial; }
  Scripts::MaterialType MaterialType() const { return materialType; }
  /// Adds to what the cell holds already.
  void SetMaterialToSlot(Scripts::MaterialType type, int count);
  /// A reward of coins (0), ranged scrolls (1), melee scrolls (2) or crystals (3).
  void SetDataToSlotForOfflineEarningPanel(int itemIndex, int itemCount);

  void OnSlotClick();

  void Describe(engine::Fields& fields) override;

 private:
  void ShowHeap(Scripts::MaterialType type, int count);

  engine::Ref<engine::Text> materialCountText;
  engine::Ref<engine::Sprite> coinsSprite;

  int slotIndex = 0;
  bool isMaterial = false;
  int materialCount = 0;
  bool isMaterialForOfflineEarningPanel = false;
  Scripts::MaterialType materialType{};
};

}  // namespace Scripts
