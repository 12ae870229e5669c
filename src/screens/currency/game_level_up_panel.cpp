/*
 * Pays out a new account level and shows it. `SetPanel` does the paying: it reports the level,
 * feeds experience back and adds the gems before the base class takes over. `OnEnable` only fills
 * in the texts.
 */
#include "screens/currency/game_level_up_panel.h"

#include <fmt/core.h>

#include "core/analytics/interaction_events.h"
#include "core/currency/premium_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "progression/account/game_level_manager.h"

namespace Scripts {

constexpr int kGemsPerLevel = 10;

void GameLevelUpPanel::SetPanel(const std::any& subData) {
  PubSubManager::Publish(InteractWithPopupEvent{
      .Choice = "player_action", .Type = "game_level_up", .Source = "action", .State = "success"});
  // Has to come before the session amount is read, because a nested level-up adds its own gems
  // during this call. Starting from 0, the inner run leaves 10 and the outer one then reads 10 and
  // writes 20.
  GameLevelManager::AddDeltaExperience();
  PremiumCurrencyManager::SetSessionPremiumCurrencyAmount(PremiumCurrencyManager::SessionPremiumCurrencyAmount() +
                                                          kGemsPerLevel);
  PremiumCurrencyManager::Add(kGemsPerLevel);
  UIPanel::SetPanel(subData);
}

void GameLevelUpPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("panelNameText", panelNameText);
  fields.Required("currentGameLevelText", currentGameLevelText);
  fields.Required("currencyRewardText", currencyRewardText);
  fields.Action("ClosePanel", this, &GameLevelUpPanel::HidePanel);
}

void GameLevelUpPanel::OnEnable() {
  // Levels are stored from 0 and shown from 1: a stored 4 reads as 5.
  const int level = GameLevelManager::CurrentGameLevel() + 1;
  panelNameText->SetText(fmt::format("Received level {}!", level));
  currentGameLevelText->SetText(std::to_string(level));
  currencyRewardText->SetText(std::to_string(kGemsPerLevel));
}

}  // namespace Scripts
