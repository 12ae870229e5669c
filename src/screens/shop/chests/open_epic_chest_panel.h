#pragma once

#include <vector>

#include "core/ui/ui_panel.h"
#include "engine/ui/text.h"
#include "progression/equipment_screen/item_view.h"
#include "screens/shop/chests/chest_events.h"

namespace Scripts {

/// Shows the items that came out of the epic chest, and offers another.
class OpenEpicChestPanel : public UIPanel {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void LoadData(const LoadOpenEpicChestPanelEvent& data);
  void OpenAgain();

  engine::Ref<engine::Text> buttonText;
  std::vector<engine::Ref<ItemView>> itemsAfterOpenChest;
};

}  // namespace Scripts
