/*
 * Picks the one weapon model to show under the hero by comparing type and index, and hands it back
 * for the caller to take the weapon's controller from.
 */
#include "hero/controller/weapon_root.h"

#include "engine/assets/fields.h"
#include "progression/items/equipment_settings.h"

namespace Scripts {

void WeaponRoot::Describe(engine::Fields& fields) {
  fields.Required("weaponIndex", weaponIndex);
  fields.Required("weaponType", weaponType);
  fields.Required("weaponObject", weaponObject);
}

engine::Object* WeaponRoot::ShowOnly(const std::vector<WeaponRoot>& roots, const EquipmentSettings& weapon) {
  engine::Object* shown = nullptr;
  for (const WeaponRoot& root : roots) {
    // Once a model is shown, a later duplicate entry counts as no match.
    const bool matches = !shown && root.weaponType == weapon.equipmentType && root.weaponIndex == weapon.weaponIndex;
    if (matches) shown = root.weaponObject.Get();
    root.weaponObject->SetActive(matches);
  }
  return shown;
}

}  // namespace Scripts
