#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/heroes/hero_settings.h"

namespace Scripts {

/// One bonus on the hero upgrade panel: what it gives and to whom, and whether the hero's level has unlocked it.
class HeroBonusRow : public engine::Component {
 public:
  void Show(const HeroBonusValue& bonus, int shownLevel);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Image> statsIndicatorPanel;
  engine::Ref<engine::Text> statsIndicatorText;
  engine::Ref<engine::Text> statsText;
  engine::Ref<engine::Object> locked;
  engine::Ref<engine::Object> unlocked;
  /// Part of the lock.
  engine::Ref<engine::Text> openLevelText;
};

}  // namespace Scripts
