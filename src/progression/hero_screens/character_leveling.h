#pragma once

#include <vector>

#include "core/ui/ui_panel.h"
#include "progression/hero_screens/hero_screen_events.h"
#include "progression/hero_screens/hero_slot.h"
#include "progression/hero_screens/hero_summary.h"
#include "progression/payment.h"

namespace Scripts {

/// The hero list: displays any hero, and offers to select, upgrade or, for the one that is for sale, buy it.
class CharacterLeveling : public UIPanel {
 public:
  void SelectHero();
  void UpgradeHero();
  void PurchaseBD();
  void ClosePanel();

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;

  void UpdatePanel(const UpdateCharactersPanel& data);
  void ReloadHeroes();
  void ShowHeroData(const OnHeroSlotClickEvent& data);
  void UpdatePanelData();
  void CompletePurchase(const Payment& payment);

  engine::Ref<engine::Object> selectButton;
  engine::Ref<engine::Object> upgradeButton;
  engine::Ref<engine::Object> purchaseButton;
  engine::Ref<engine::Text> purchaseButtonText;
  engine::Ref<engine::Object> selectedText;
  engine::Ref<engine::Object> content;
  engine::Ref<HeroSummary> summary;
  engine::Ref<engine::Sound> purchaseSound;

  std::vector<engine::Ref<HeroSlot>> heroes;
  /// The hero on display.
  Hero selectedHero;
};

}  // namespace Scripts
