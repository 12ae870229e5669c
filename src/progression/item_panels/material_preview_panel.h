#pragma once

#include "core/ui/ui_panel.h"
#include "progression/equipment_screen/item_view.h"

namespace Scripts {

/// Says what a material is for and how much of it is held. It is opened with the `MaterialType`.
class MaterialPreviewPanel : public UIPanel {
 public:
  void SetPanel(const std::any& subData) override;

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Text> scrollNameText;
  engine::Ref<engine::Text> quantityText;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<ItemView> materialView;
};

}  // namespace Scripts
