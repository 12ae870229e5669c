/*
 * Fills the menu's top bar from the managers' current values and then keeps it up to date through
 * events. Level changes also recheck the talent lock and the tutorials, and both are checked again
 * whenever the bar is enabled. The two level thresholds come from configuration, with the fields'
 * initial values as fallbacks.
 */
#include "screens/menu_bars/top_bar_controller.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/currency/game_currency_manager.h"
#include "core/currency/premium_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "engine/math/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/event_center.h"
#include "framework/flight/flight_keys.h"
#include "framework/global_context.h"
#include "progression/inventory/inventory_manager.h"
#include "screens/menu_bars/account_level.h"
#include "screens/tutorials/tutorial_manager.h"
#include "screens/tutorials/upgrade_advice.h"
#include "world/locations/location_manager.h"

namespace Scripts {
namespace {

constexpr int kSecondsPerMinute = 60;

int Configured(const char* row, int fallback) {
  return Brimsel::GlobalContext::Flight().GetFlightValue(Brimsel::FlightTableKeys::GAME_CONFIG, row,
                                                         Brimsel::FlightColumnKeys::CONFIG_VALUE, fallback,
                                                         Brimsel::FlightRanges::COUNT);
}

// The stored level counts from zero and the thresholds from one: a threshold of 3 is reached at a
// stored 2.
bool HasReached(int shownLevel) { return GameLevelManager::CurrentGameLevel() + 1 >= shownLevel; }

bool CanUpgrade(const ItemInInventory& item) { return CanAffordUpgrade(item.ItemType, item.LevelIndex); }

}  // namespace

void TopBarController::Describe(engine::Fields& fields) {
  fields.Required("currentLevelText", currentLevelText);
  fields.Required("currentLevelExperienceProgressBar", currentLevelExperienceProgressBar);
  fields.Required("currencyDisplayText", currencyDisplayText);
  fields.Required("premiumCurrencyDisplayText", premiumCurrencyDisplayText);
  fields.Required("energyDisplayText", energyDisplayText);
  fields.Required("energyValueImage", energyValueImage);
  fields.Required("energyRestoreTimeDisplayText", energyRestoreTimeDisplayText);
  fields.Required("energyRestoreTimeDisplay", energyRestoreTimeDisplay);
  fields("talentButton", talentButton);
  fields("talentLockIcon", talentLockIcon);
}

void TopBarController::OnCreate() {
  ShowAccountLevel(*currentLevelText, *currentLevelExperienceProgressBar);
  ShowBalances();
  // Feeds the current state through the event handler, so the first display and later updates
  // share one path.
  OnGameEnergyChange({float(GameEnergyManager::EnergyCount()), GameEnergyManager::EnergyRestoreTime()});

  // One lambda serves both currencies: it ignores the event and reads both balances from their
  // managers.
  const auto showBalances = [this](auto&) { ShowBalances(); };
  PubSubManager::RegisterListener<GameLevelValueChangeEvent>({this, &TopBarController::OnGameLevelValueChange}, true);
  PubSubManager::RegisterListener<CurrencyAmountChangeEvent>({this, showBalances}, true);
  PubSubManager::RegisterListener<PremiumCurrencyAmountChangeEvent>({this, showBalances}, true);
  PubSubManager::RegisterListener<GameEnergyChaneEvent>({this, &TopBarController::OnGameEnergyChange}, true);
  // Finishing the gameplay tutorial may clear the way for one of the menu's, so the conditions are
  // tested again then.
  Brimsel::EventCenter::RegisterEvent<GameplayTutorialComplete>({this, &TopBarController::CheckTutorial});

  // Has to be read before CheckTalentLockState and CheckTutorial compare against it.
  enableTalentGameLevel = Configured("EnableTalentGameLevel", enableTalentGameLevel);
  freeRewardVideoChestGameLevel = Configured("FreeRewardVideoChestGameLevel", freeRewardVideoChestGameLevel);
}

void TopBarController::OnEnable() {
  CheckTalentLockState();
  CheckTutorial();
}

void TopBarController::OnGameLevelValueChange(const GameLevelValueChangeEvent&) {
  ShowAccountLevel(*currentLevelText, *currentLevelExperienceProgressBar);
  CheckTalentLockState();
  CheckTutorial();
}

// Takes a fractional count: the text drops the fraction, while the bar's fill keeps it.
void TopBarController::OnGameEnergyChange(const GameEnergyChaneEvent& event) {
  constexpr int kFull = GameEnergyManager::kFullEnergy;
  const int seconds = engine::TruncateToInt(event.RestoreEnergyTime);
  energyDisplayText->SetText(fmt::format("{}/{}", int(event.EnergyCount), kFull));
  energyValueImage->SetFill(event.EnergyCount / kFull);
  // The timer shows only while there is time left to wait and the manager's own count is below
  // full.
  energyRestoreTimeDisplay->SetActive(event.RestoreEnergyTime > 0 && GameEnergyManager::EnergyCount() < kFull);
  // Whole seconds split into minutes and padded seconds: 125.9 is cut to 125 and reads 2:05.
  energyRestoreTimeDisplayText->SetText(
      fmt::format("{}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
}

// Amounts are cut, not rounded, so 99.9 reads 99 and the bar does not promise a coin the player
// lacks.
void TopBarController::ShowBalances() {
  currencyDisplayText->SetText(std::to_string(engine::TruncateToInt(GameCurrencyManager::CurrencyAmount())));
  premiumCurrencyDisplayText->SetText(
      std::to_string(engine::TruncateToInt(PremiumCurrencyManager::PremiumCurrencyAmount())));
}

void TopBarController::CheckTalentLockState() {
  // The lock icon is optional, and a bar without one has no lock to keep. A bar that has it must
  // have the talent button as well.
  if (!talentLockIcon) return;
  talentLockIcon->SetActive(!HasReached(enableTalentGameLevel));
  talentButton->SetEnabled(HasReached(enableTalentGameLevel));
}

// Asks for each tutorial whose condition holds, so one call may ask for several, in this order. It
// runs on enabling, on level changes and after the gameplay tutorial, but not on balance changes;
// an upgrade that becomes affordable is noticed at the next of those moments.
void TopBarController::CheckTutorial() {
  using enum TutorialManager::Category;
  TutorialManager& tutorials = TutorialManager::Instance();
  if (LocationManager::CheckIfCanGetReward()) tutorials.CheckToStartTutorial(WorldChestReward);
  if (HasReached(enableTalentGameLevel)) tutorials.CheckToStartTutorial(TalentUpgrade);
  if (HasReached(freeRewardVideoChestGameLevel)) tutorials.CheckToStartTutorial(ShopFreeChest);
  // Stops at the first item that can be upgraded; an empty inventory asks for nothing.
  if (std::ranges::any_of(InventoryManager::ItemsInInventory(), CanUpgrade))
    tutorials.CheckToStartTutorial(UpgradeWeapon);
}

}  // namespace Scripts
