#pragma once

#include "core/ui/ui_panel.h"
#include "progression/equipment_screen/item_view.h"
#include "progression/items/item_in_inventory.h"

namespace Scripts {

/// Follows the opening of the dismantle panel.
struct LoadDataDividePreviewPanelEvent {
  Scripts::ItemInInventory ItemInInventory;
  int LevelIndex = 0;
  /// The overview, which closes when its item is gone.
  engine::Ref<UIPanel> WeaponPreviewPanel;
};

/// Shows what a bag item is worth in coins and scrolls, and dismantles it if the player agrees.
class DivideItemPreviewPanel : public UIPanel {
 public:
  void DivideItem();

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void LoadData(const LoadDataDividePreviewPanelEvent& data);

  engine::Ref<ItemView> divideItemSlot;
  engine::Ref<engine::Text> coinsCountText;
  engine::Ref<engine::Text> scrollsCountText;
  engine::Ref<engine::Image> scrollTypeIcon;

  engine::Ref<UIPanel> weaponPreviewPanel;
  ItemInInventory itemInInventory;
  float coins = 0;
  int scrolls = 0;
};

}  // namespace Scripts
