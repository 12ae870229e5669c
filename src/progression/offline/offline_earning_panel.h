#pragma once

#include <vector>

#include "core/ui/ui_panel.h"
#include "engine/assets/template.h"
#include "progression/equipment_screen/inventory_slot.h"

namespace Scripts {

/// Shows what has been earned since the last collection, brought up to date once a minute, and hands it over once the
/// wait is over.
class OfflineEarningPanel : public UIPanel {
 public:
  void SetPanel(const std::any& subData) override;
  void GetBonus();

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override { canCheckTime = true; }
  void OnFrame() override;

  void UpdatePanel();
  void ShowTimes();
  engine::Routine RefreshOnTheMinute();

  engine::Ref<engine::Template> inventorySlotTemplate;
  engine::Ref<engine::Object> inventorySlotsRoot;
  engine::Ref<engine::Text> totalPlaytimeText;
  engine::Ref<engine::Object> getButton;
  engine::Ref<engine::Text> coinsPerMinuteText;
  engine::Ref<engine::Object> timerToGet;
  engine::Ref<engine::Text> timerToGetText;
  engine::Ref<engine::Object> emptyNote;

  std::vector<engine::Ref<InventorySlot>> inventorySlots;
  bool canCheckTime = true;
};

}  // namespace Scripts
