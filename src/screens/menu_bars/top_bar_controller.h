#pragma once

#include "engine/scene/component.h"
#include "progression/account/game_level_manager.h"
#include "progression/energy/game_energy_manager.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Scripts {

/// The menu's top bar: the account level, the balances and the energy. It also keeps the talents locked until the
/// account is old enough, and starts the menu's tutorials when their time has come.
class TopBarController : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;

  void OnGameLevelValueChange(const GameLevelValueChangeEvent& event);
  void OnGameEnergyChange(const GameEnergyChaneEvent& event);
  void ShowBalances();
  void CheckTalentLockState();
  void CheckTutorial();

  engine::Ref<engine::Text> currentLevelText;
  engine::Ref<engine::Image> currentLevelExperienceProgressBar;
  engine::Ref<engine::Text> currencyDisplayText;
  engine::Ref<engine::Text> premiumCurrencyDisplayText;
  engine::Ref<engine::Text> energyDisplayText;
  engine::Ref<engine::Image> energyValueImage;
  engine::Ref<engine::Text> energyRestoreTimeDisplayText;
  /// What is hidden with the timer's text.
  engine::Ref<engine::Object> energyRestoreTimeDisplay;
  engine::Ref<engine::Button> talentButton;
  engine::Ref<engine::Object> talentLockIcon;

  // Account levels as the player counts them.
  int enableTalentGameLevel = 3;
  int freeRewardVideoChestGameLevel = 5;
};

}  // namespace Scripts
