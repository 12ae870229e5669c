/*
 * Fills and places the cloud that describes a talent. `SetTalentInfo` shows the object, moves it
 * to the cell and shifts the cloud sideways for the outer columns; from then on each frame checks
 * for input and hides the object again.
 */
#include "progression/talents_screen/talent_description_panel.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/math/numbers.h"

namespace Scripts {
namespace {

/// Cells further than this from the middle are in an outer column.
constexpr float kMiddleReach = 300;

std::string DescriptionOf(const Talent& talent) {
  const TalentSettings& settings = *talent.TalentSettings;
  // `Honor` is described by its text alone, without a value.
  if (settings.talentType == TalentType::Honor) return settings.talentDescription;
  // These two hold their value as a fraction and show it as a percentage: 0.05 becomes "+5",
  // followed by the suffix.
  const bool isShare = settings.talentType == TalentType::Dexterity || settings.talentType == TalentType::Blacksmithing;
  return settings.talentDescription + " +" + engine::ToText(talent.GetTalentValue() * (isShare ? 100 : 1), "0.###") +
         settings.talentSuffix;
}

}  // namespace

void TalentDescriptionPanel::Describe(engine::Fields& fields) {
  fields.Required("talentNameText", talentNameText);
  fields.Required("talentDescriptionText", talentDescriptionText);
  fields.Required("cloudInfoTransform", cloudInfoTransform);
  fields("xRightTalentPosition", xRightTalentPosition);
  fields("xLeftTalentPosition", xLeftTalentPosition);
}

void TalentDescriptionPanel::SetTalentInfo(engine::Vec2 talentPosition, const Talent& talent) {
  Owner().SetActive(true);
  auto& widget = Owner().Require<engine::Widget>();
  widget.SetScreenPosition(talentPosition);
  // Read only after the widget has been moved, since the column is judged by the resulting local
  // position.
  const float x = widget.LocalPosition().x;
  // Exactly 300 to either side still counts as the middle, where the cloud is not shifted.
  const float aside = x > kMiddleReach ? xRightTalentPosition : x < -kMiddleReach ? xLeftTalentPosition : 0;
  // Only the horizontal position changes; the height keeps its layout value.
  cloudInfoTransform->SetAnchoredPosition({aside, cloudInfoTransform->AnchoredPosition().y});
  talentNameText->SetText(talent.TalentSettings->talentName);
  talentDescriptionText->SetText(DescriptionOf(talent));
}

void TalentDescriptionPanel::OnFrame() {
  if (engine::Input::IsAnythingHeld()) Owner().SetActive(false);
}

}  // namespace Scripts
