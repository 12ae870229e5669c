/*
 * Lists the authored fields of a hero and of its level bonuses, each name beside the member that
 * it fills, with Required marking the ones that have to be present.
 */
#include "progression/heroes/hero_settings.h"

#include "engine/assets/fields.h"

namespace Scripts {

void HeroBonusValue::Describe(engine::Fields& fields) {
  // The fields of an item bonus belong to a hero bonus too.
  ItemBonusValue::Describe(fields);
  fields.Required("openLevelIndex", openLevelIndex);
  fields("isForAll", isForAll);
}

void HeroSettings::Describe(engine::Fields& fields) {
  fields.Required("name", name);
  fields.Required("ultimateIcon", ultimateIcon);
  fields("ultimateDescriprtion", ultimateDescriprtion);
  fields.Required("baseDamage", baseDamage);
  fields.Required("baseHitPoints", baseHitPoints);
  fields.Required("heroIndex", heroIndex);
  fields("heroTemplate", heroTemplate);
  fields("bonusValuesList", bonusValuesList);
  fields("previewIcon", previewIcon);
  fields("damageMultiplier", damageMultiplier);
  fields("hitPointsMultiplier", hitPointsMultiplier);
}

}  // namespace Scripts
