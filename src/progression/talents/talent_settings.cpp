/*
 * Lists the fields from which talents and their price progression are read.
 */
#include "progression/talents/talent_settings.h"

#include "engine/assets/fields.h"

namespace Scripts {

void TalentSettings::Describe(engine::Fields& fields) {
  fields.Required("talentType", talentType);
  fields.Required("talentName", talentName);
  fields("talentNameEvent", talentNameEvent);
  fields("upgradeChance", upgradeChance);
  fields("startTalentValue", startTalentValue);
  // Required, unlike the start value, which may stay at 0.
  fields.Required("upgradeStep", upgradeStep);
  fields("talentDescription", talentDescription);
  fields("talentSuffix", talentSuffix);
  fields("isASingleTalent", isASingleTalent);
}

// Passes the same field list on, so the progression's keys stand directly in this asset, not
// nested under a name.
void TalentPriceProgress::Describe(engine::Fields& fields) { priceProgression.Describe(fields); }

}  // namespace Scripts
