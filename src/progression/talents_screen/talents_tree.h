#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "progression/payment.h"
#include "progression/talents_screen/talent_slot.h"

namespace Scripts {

/// The talents screen. Its one button sells the next talent: a highlight jumps between the cards, ever slower, and
/// lands on the talent that was decided when the price was paid. Leaving before it lands only skips the show.
class TalentsTree : public engine::Component {
 public:
  void UpdateRandomTalent();

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowTalents();
  void UpdateState();
  void Purchase(const Payment& payment);
  engine::Routine Roulette(TalentType winner);
  void Highlight(const TalentSlot& slot);
  const TalentSlot& SlotOf(TalentType type) const;

  std::vector<engine::Ref<TalentSlot>> talents;
  engine::Ref<engine::Button> upgradeStatsButton;
  engine::Ref<engine::Text> buttonPriceText;
  /// Takes the button's place while the account's level is too low.
  engine::Ref<engine::Object> conditionsObject;
  engine::Ref<engine::Text> requiredLevelText;
  engine::Ref<engine::Text> upgradesCount;
  engine::Ref<TalentDescriptionPanel> talentDescription;
  engine::Ref<engine::Object> blocker;
  int changeTalentCount = 0;
  float startChangeTime = 0.05f;
  float speedDecreaseStep = 0.1f;
  engine::Ref<engine::Object> highlightedTalentObject;
  engine::Ref<engine::Sound> jumpSound;
  engine::Ref<engine::Sound> landingSound;

  engine::RoutineHandle roulette;
};

}  // namespace Scripts
