#pragma once

#include "screens/tutorials/tutorial_step_base.h"

namespace Scripts {

/// The first step of a chain, which nothing but its trigger button leaves.
template <class Next>
class OpeningStep : public TutorialStepBase {
  void OnUiClicked() override { TutorialManager::Instance().ChangeStep<Next>(); }
};

/// The last step of a chain. Leaving its panel counts as much as following it.
template <PanelsType Panel>
class ClosingStep : public TutorialStepBase {
  void OnUiClicked() override { TutorialManager::Instance().CompleteCurrentTutorial(); }
  void HidePanel(PanelsType hidden) override {
    if (hidden == Panel) TutorialManager::Instance().CompleteCurrentTutorial();
  }
};

class TutorialStepUpgradeWeapon3 : public ClosingStep<PanelsType::ItemOverview> {};

/// Waits for any item to be looked at.
class TutorialStepUpgradeWeapon2 : public ClosingStep<PanelsType::Characters> {
  void OnUiClicked() override { TutorialManager::Instance().ChangeStep<TutorialStepUpgradeWeapon3>(); }
  void ShowPanel(PanelsType shown) override {
    if (shown == PanelsType::ItemOverview) OnUiClicked();
  }
};

class TutorialStepUpgradeWeapon1 : public OpeningStep<TutorialStepUpgradeWeapon2> {};

class TutorialStepWorldChestReward2 : public ClosingStep<PanelsType::LocationRewardPanel> {};
class TutorialStepWorldChestReward1 : public OpeningStep<TutorialStepWorldChestReward2> {};

class TutorialStepShopFreeChest2 : public ClosingStep<PanelsType::Shop> {};
class TutorialStepShopFreeChest1 : public OpeningStep<TutorialStepShopFreeChest2> {};

class TutorialStepTalentUpgrade2 : public ClosingStep<PanelsType::Talents> {};
class TutorialStepTalentUpgrade1 : public OpeningStep<TutorialStepTalentUpgrade2> {};

}  // namespace Scripts
