#pragma once

#include <array>
#include <vector>

#include "core/ui/ui_panel.h"
#include "engine/assets/template.h"
#include "progression/fuse_screen/inventory_slot_fuse.h"
#include "progression/inventory/inventory_manager.h"

namespace Scripts {

/// The fuse screen: the player picks three like items out of all that is owned, and makes one rarer item of them. What
/// is fused here counts once the screen is left by its own button.
class FuseInventory : public UIPanel {
 public:
  void SetPanel(const std::any& subData) override;

  /// Picks that entry of the fuse list, or drops it if it is picked.
  void MatchCheck(int slotIndex);
  /// The others must match the first pick, so dropping that one drops them all.
  void ClearFuseSlot(int fuseSlotIndex);
  void OnFuseButtonClick();
  void OnCloseFuseScreenButtonClick();

  void Describe(engine::Fields& fields) override;

 private:
  static constexpr int kNoPick = -1;

  void ReLoadInventory();
  void MatchCheckBreak();
  void ShowPicks();
  InventorySlotFuse::Choice ChoiceOf(const ItemInInventory& item) const;

  engine::Ref<engine::Template> cellTemplate;
  engine::Ref<engine::Object> inventorySlotsRoot;
  std::array<engine::Ref<ItemView>, InventoryManager::kItemsInFusion> fuseSlots;
  engine::Ref<engine::Object> fuseButton;
  /// Stands where the button will be.
  engine::Ref<engine::Object> hint;

  /// The entry of the fuse list in each slot.
  std::array<int, InventoryManager::kItemsInFusion> indexesItemsForFuse{};
  std::vector<engine::Ref<InventorySlotFuse>> inventorySlotsFuse;
};

}  // namespace Scripts
