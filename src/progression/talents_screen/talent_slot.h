#pragma once

#include "engine/ui/button.h"
#include "progression/talents_screen/talent_description_panel.h"

namespace Scripts {

/// One talent's card: a question mark until the talent is first raised, and from then on a button for its cloud.
class TalentSlot : public engine::Component {
 public:
  Scripts::TalentType TalentType() const { return talentType; }
  const Talent& TalentStats() const;
  /// Where the roulette's highlight goes.
  engine::Object& RootForSelection() const { return *rootForSelection; }

  /// Shows the talent as it stands.
  void SetTalentStats(TalentDescriptionPanel& cloud);
  void ShowTalentInfo();

  void Describe(engine::Fields& fields) override;

 private:
  Scripts::TalentType talentType{};
  /// Holds the icon, the name and the level.
  engine::Ref<engine::Object> enabledBg;
  engine::Ref<engine::Object> questionObject;
  engine::Ref<engine::Text> currentLevelText;
  engine::Ref<engine::Widget> rootForCloudInfo;
  engine::Ref<engine::Object> rootForSelection;

  engine::Ref<TalentDescriptionPanel> talentDescription;
};

}  // namespace Scripts
