/*
 * Binds a pack's type, names, icon, scroll count and price to asset fields of the same names, each
 * of them declared as required.
 */
#include "hero/choices/trader_material_settings.h"

#include "engine/assets/fields.h"

namespace Scripts {

void TraderMaterialSettings::Describe(engine::Fields& fields) {
  fields.Required("materialType", materialType);
  fields.Required("materialName", materialName);
  fields.Required("materialEventName", materialEventName);
  fields.Required("materialIcon", materialIcon);
  fields.Required("materialsCount", materialsCount);
  fields.Required("materialPackPrice", materialPackPrice);
}

}  // namespace Scripts
