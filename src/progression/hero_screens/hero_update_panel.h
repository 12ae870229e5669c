#pragma once

#include <optional>
#include <vector>

#include "core/ui/ui_panel.h"
#include "engine/ui/motion.h"
#include "progression/hero_screens/hero_bonus_row.h"
#include "progression/hero_screens/hero_screen_events.h"
#include "progression/hero_screens/hero_summary.h"
#include "progression/payment.h"

namespace Scripts {

/// Shows a hero's bonuses and sells its next level, for coins and crystals, up to the account's level.
class HeroUpdatePanel : public UIPanel {
 public:
  void OnUpgradeButtonClick();
  void ClosePanel();

  void Describe(engine::Fields& fields) override;

 private:
  struct Price {
    float coins;
    int crystals;
  };

  void OnCreate() override;

  void SetData(const SetHeroUpdateDataPanelEvent& data);
  void UpdateData();
  void Raise(const Payment& payment);
  /// None where the price table has ended.
  std::optional<Price> NextPrice() const;

  engine::Ref<HeroSummary> summary;
  engine::Ref<engine::Template> bonusRowTemplate;
  engine::Ref<engine::Object> bonusRowsRoot;
  engine::Ref<engine::Text> materialText;
  engine::Ref<engine::Text> upgradePriceText;
  engine::Ref<engine::Object> upgradeButton;
  /// Says why there is no button.
  engine::Ref<engine::Object> capNote;
  engine::Ref<engine::Sound> upgradeSound;
  engine::Ref<engine::Motion> upgradeMotion;

  std::vector<engine::Ref<HeroBonusRow>> bonusRows;
  Hero selectedHero;
};

}  // namespace Scripts
