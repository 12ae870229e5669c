/*
 * Draws one talent's card from the manager's current stats, looked up by the card's `talentType`.
 * Level 0 shows the question object and a dead button, a higher level the background and a live
 * one. `SetTalentStats` also stores the panel that `ShowTalentInfo` later writes to, so it has to
 * run first.
 */
#include "progression/talents_screen/talent_slot.h"

#include "engine/assets/fields.h"
#include "progression/talents/talents_manager.h"

namespace Scripts {

void TalentSlot::Describe(engine::Fields& fields) {
  fields.Required("talentType", talentType);
  fields.Required("enabledBg", enabledBg);
  fields.Required("questionObject", questionObject);
  fields.Required("currentLevelText", currentLevelText);
  fields.Required("rootForCloudInfo", rootForCloudInfo);
  fields.Required("rootForSelection", rootForSelection);
  fields.Action("ShowTalentInfo", this, &TalentSlot::ShowTalentInfo);
}

const Talent& TalentSlot::TalentStats() const { return *TalentsManager::GetTalentStatsByType(talentType); }

void TalentSlot::SetTalentStats(TalentDescriptionPanel& cloud) {
  talentDescription = cloud;
  const Talent& talent = TalentStats();
  const bool isKnown = talent.TalentLevel > 0;
  questionObject->SetActive(!isKnown);
  enabledBg->SetActive(isKnown);
  Owner().Require<engine::Button>().SetInteractable(isKnown);
  // At level 0 the text is still written, but `enabledBg`, which holds it, is hidden.
  currentLevelText->SetText(talent.TalentSettings->isASingleTalent ? "MAX" : std::to_string(talent.TalentLevel));
}

void TalentSlot::ShowTalentInfo() {
  talentDescription->SetTalentInfo(rootForCloudInfo->ScreenPosition(), TalentStats());
}

}  // namespace Scripts
