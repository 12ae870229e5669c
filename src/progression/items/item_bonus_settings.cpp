/*
 * Binds authored bonuses to their asset fields: name, kind and value are Required, while prefix
 * and suffix are optional, so a bonus can be a bare number.
 */
#include "progression/items/item_bonus_settings.h"

#include "engine/assets/fields.h"

namespace Scripts {

void ItemBonusValue::Describe(engine::Fields& fields) {
  fields.Required("bonusName", bonusName);
  fields.Required("bonus", bonus);
  fields.Required("bonusValue", bonusValue);
  fields("bonusValuePrefix", bonusValuePrefix);
  fields("bonusValueSuffix", bonusValueSuffix);
}

void ItemBonusSettings::Describe(engine::Fields& fields) { fields.Required("itemBonusValues", itemBonusValues); }

}  // namespace Scripts
