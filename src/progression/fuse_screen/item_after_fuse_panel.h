#pragma once

#include "core/ui/ui_panel.h"
#include "progression/equipment_screen/item_view.h"
#include "progression/items/item_in_inventory.h"

namespace Scripts {

/// Follows the opening of the panel that shows a fusion's result.
struct ItemAfterFusePanelLoadDataEvent {
  Scripts::ItemInInventory ItemInInventory;
};

/// Celebrates a fusion: the new item, with its cap and its stat before and after.
class ItemAfterFusePanel : public UIPanel {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void LoadData(const ItemAfterFusePanelLoadDataEvent& data);

  engine::Ref<engine::Image> rarityTextBg;
  engine::Ref<engine::Text> itemName;
  engine::Ref<engine::Text> itemRarityText;
  engine::Ref<engine::Text> itemStatsText;
  engine::Ref<ItemView> itemAfterFuseSlot;
  engine::Ref<engine::Text> oldMaxLevelText;
  engine::Ref<engine::Text> newMaxLevelText;
  engine::Ref<engine::Text> oldAttackText;
  engine::Ref<engine::Text> newAttackText;
};

}  // namespace Scripts
