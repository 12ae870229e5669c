/*
 * Binds an item definition to its asset fields. Names, kind, icons and index are Required, while
 * the combat values are optional, since ranged and melee weapons each use only some of them.
 */
#include "progression/items/equipment_settings.h"

#include "engine/assets/fields.h"

namespace Scripts {

void EquipmentSettings::Describe(engine::Fields& fields) {
  fields.Required("equipmentName", equipmentName);
  fields.Required("equipmentNameForEvent", equipmentNameForEvent);
  fields.Required("equipmentType", equipmentType);
  fields.Required("equipmentTypeIcon", equipmentTypeIcon);
  fields("attackSound", attackSound);
  fields("bonusType", bonusType);
  fields("ringDamageType", ringDamageType);
  fields("bonusValue", bonusValue);
  fields("secondBonusType", secondBonusType);
  fields("secondBonusValue", secondBonusValue);
  fields.Required("equipmentIcon", equipmentIcon);
  // A relative weight, not a percentage: an item with 3 is drawn three times as often as one with
  // 1, the value the struct starts with.
  fields("equipmentGpDropChange", equipmentGpDropChange);
  fields("equipmentChestDropChance", equipmentChestDropChance);
  fields("equipmentDescriptionText", equipmentDescriptionText);
  fields("isStartItem", isStartItem);
  fields.Required("weaponIndex", weaponIndex);
  fields("attackSpeed", attackSpeed);
  fields("bulletSettings", bulletSettings);
  fields("meleeAttackDelay", meleeAttackDelay);
  fields("meleeAttackRange", meleeAttackRange);
  fields("knockBack", knockBack);
  fields("damageModifier", damageModifier);
}

}  // namespace Scripts
