#pragma once

#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "progression/talents/talent.h"

namespace Scripts {

/// The cloud that says what a talent does. It points at the talent's cell, and any press sends it away.
class TalentDescriptionPanel : public engine::Component {
 public:
  /// The position is on the screen.
  void SetTalentInfo(engine::Vec2 talentPosition, const Talent& talent);

  void Describe(engine::Fields& fields) override;

 private:
  void OnFrame() override;

  engine::Ref<engine::Text> talentNameText;
  engine::Ref<engine::Text> talentDescriptionText;
  engine::Ref<engine::Widget> cloudInfoTransform;
  // How far the cloud moves aside to stay on the screen, over a cell of the right or the left column.
  float xRightTalentPosition = 0;
  float xLeftTalentPosition = 0;
};

}  // namespace Scripts
