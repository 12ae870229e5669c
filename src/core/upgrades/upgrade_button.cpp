/*
 * Binds a button to one `UpgradeSettings`. A click pays and raises the level, the settings'
 * increment event then redraws the texts, and each frame the button is enabled or disabled by the
 * coins at hand.
 */
#include "core/upgrades/upgrade_button.h"

#include "core/currency/game_currency_manager.h"

namespace Palvanteer {

void UpgradeButton::Describe(engine::Fields& fields) {
  fields("upgradeSettings", upgradeSettings);
  fields.Required("upgradeNameText", upgradeNameText);
  fields.Required("levelText", levelText);
  fields.Required("priceText", priceText);
  fields.Required("upgradeValueTemplate", upgradeValueTemplate);
  fields.Required("upgradeValuesParent", upgradeValuesParent);
  fields.Required("upgradeButton", upgradeButton);
}

void UpgradeButton::Initialize(const engine::Ref<UpgradeSettings>& settings) {
  // Empty settings leave the button uninitialised, so a later call can still supply them.
  if (isInitialized || !settings) return;
  upgradeSettings = settings;
  upgradeSettings->onUpgradeIncrement.Add(this, &UpgradeButton::UpdateInterface);
  upgradeButton->clicked.Add(this, &UpgradeButton::OnUpgradeClick);
  // Row i shows progression i; `UpdateInterface` relies on the two lists matching.
  upgradeValues.resize(upgradeSettings->UpgradeValueProgressions().size());
  for (auto& row : upgradeValues) {
    row = engine::Instantiate(*upgradeValueTemplate, upgradeValuesParent.Get()).Require<InterfaceUpgradeValue>();
  }
  // `isInitialized` is still false here, so the `UpdateButtonState` inside does nothing and the
  // next `OnFrame` sets the button.
  UpdateInterface();
  isInitialized = true;
}

void UpgradeButton::OnUpgradeClick() {
  // Paid first, because `IncrementUpgrade` sets off the redraw, which has to see the reduced
  // coins.
  GameCurrencyManager::Add(-upgradeSettings->UpgradePrice());
  upgradeSettings->IncrementUpgrade();
}

void UpgradeButton::UpdateButtonState() {
  if (isInitialized)
    upgradeButton->SetInteractable(upgradeSettings->IsPurchasable(GameCurrencyManager::CurrencyAmount()));
}

void UpgradeButton::UpdateInterface() {
  const UpgradeSettings& upgrade = *upgradeSettings;
  upgradeNameText->SetText(upgrade.UpgradeName());
  // Levels count from 0, so level 0 reads "Level 1".
  levelText->SetText("Level " + std::to_string(upgrade.CurrentLevel() + 1));
  priceText->SetText(upgrade.PricePrefix() + GameCurrencyManager::GetDisplayString(upgrade.UpgradePrice()) +
                     upgrade.PriceSuffix());
  UpdateButtonState();
  for (std::size_t i = 0; i < upgradeValues.size(); ++i)
    upgradeValues[i]->Setup(*upgrade.UpgradeValueProgressions()[i]);
}

}  // namespace Palvanteer
