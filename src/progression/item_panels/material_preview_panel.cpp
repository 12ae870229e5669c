/*
 * Fills a panel with a material's picture, name, description and held amount, all looked up from
 * the type it is opened with. The amount is read once, on opening.
 */
#include "progression/item_panels/material_preview_panel.h"

#include "engine/assets/fields.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/progression_analytics.h"

namespace Scripts {

void MaterialPreviewPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("scrollNameText", scrollNameText);
  fields.Required("quantityText", quantityText);
  fields.Required("descriptionText", descriptionText);
  fields.Required("materialView", materialView);
}

void MaterialPreviewPanel::SetPanel(const std::any& subData) {
  UIPanel::SetPanel(subData);
  ReportPopup("click_on_material", "material", "equipment_panel");

  // Throws std::bad_any_cast unless the caller packed exactly a MaterialType; an int with the same
  // value will not do.
  const auto type = std::any_cast<MaterialType>(subData);
  const Material& material = InventoryManager::GetMaterialSettings(type);
  materialView->ShowPicture(material.previewIcon);
  scrollNameText->SetText(material.materialName);
  quantityText->SetText(std::to_string(InventoryManager::GetMaterialsCountMaterialType(type)));
  descriptionText->SetText(material.materialDescription);
}

}  // namespace Scripts
