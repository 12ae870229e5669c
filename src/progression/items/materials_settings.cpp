/*
 * Lists the fields from which the materials and their display data are read; within a material
 * only the description is not marked as required.
 */
#include "progression/items/materials_settings.h"

#include "engine/assets/fields.h"

namespace Scripts {

void Material::Describe(engine::Fields& fields) {
  fields.Required("materialName", materialName);
  fields("materialDescription", materialDescription);
  fields.Required("materialType", materialType);
  fields.Required("previewIcon", previewIcon);
}

void MaterialsSettings::Describe(engine::Fields& fields) { fields.Required("materials", materials); }

}  // namespace Scripts
