/*
 * Fills in the toast's two texts and then activates it. Nothing here hides it again; `HUDManager`
 * does that after a pause.
 */
#include "screens/hud/ability_description.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"

namespace Scripts {

void AbilityDescription::ShowDescription(const std::string& abilityName, const std::string& abilityDescription) {
  abilityNameText->SetText(abilityName);
  abilityDescriptionText->SetText(abilityDescription);
  Owner().SetActive(true);
}

void AbilityDescription::Describe(engine::Fields& fields) {
  fields.Required("abilityNameText", abilityNameText);
  fields.Required("abilityDescriptionText", abilityDescriptionText);
}

}  // namespace Scripts
