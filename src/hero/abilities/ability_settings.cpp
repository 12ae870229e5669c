/*
 * Binds the members of an ability asset to its named fields, separating required from optional
 * ones.
 */
#include "hero/abilities/ability_settings.h"

#include "engine/assets/fields.h"

namespace Scripts {

void AbilitySettings::Describe(engine::Fields& fields) {
  fields.Required("abilityIndex", abilityIndex);
  fields.Required("abilityName", abilityName);
  fields.Required("abilityEventName", abilityEventName);
  fields.Required("abilityDescriptionText", abilityDescriptionText);
  fields.Required("abilityType", abilityType);
  // Left out, it stays at the header's 1, so abilities without a weight of their own count
  // equally.
  fields("abilityDropChange", abilityDropChange);
  fields.Required("abilityUIImage", abilityUIImage);
  fields("abilityEffect", abilityEffect);
  fields("abilityPowerLevelMultifier", abilityPowerLevelMultifier);
  fields("canBeOnlyOne", canBeOnlyOne);
}

}  // namespace Scripts
