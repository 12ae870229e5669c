/*
 * Shows or hides the menu's badges from the state of talents, inventory, shop and offline
 * earnings. `OnFrame` renews some of them each frame and others on a timer, while events and
 * `OnStart` trigger the remaining checks in between.
 */
#include <algorithm>
#include "core/currency/game_currency_manager.h"
#include "core/game_state/game_state_manager.h"

#include "core/ui/ui_manager.h"
#include "engine/time/time.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/offline/offline_earnings.h"
#include "progression/talents/talents_manager.h"
#include "screens/shop/global_shop_manager.h"
#include "world/locations/location_manager.h"

namespace Palvanteer {
namespace {

using Scripts::InventoryManager;
using Scripts::TalentsManager;

// A layout may leave a badge out; its check then has no effect.
void Show(const engine::Ref<engine::Object>& badge, bool isShown) {
  if (badge) badge->SetActive(isShown);
}

}  // namespace

void UIManager::OnFrame() {
  const bool canBuyTalent = TalentsManager::TalentUpgradePrice() <= GameCurrencyManager::CurrencyAmount() &&
                            TalentsManager::CheckUpgradeGameLevel();
  // The badge points to a tab, so it goes away while that tab's panel is open.
  Show(talentUpgradeAvailable, canBuyTalent && !IsOpen(PanelsType::Talents));
  Show(mapChallengeCompleted, false);
  Show(newItemInInventory,
       (InventoryManager::NewItems() || InventoryManager::FuseIsReady()) && !IsOpen(PanelsType::Characters));
  Show(fuseIsReady, InventoryManager::FuseIsReady());

  const GameState state = GameStateManager::CurrentState();
  if (state != GameState::None && state != GameState::Menu) return;
  // The timer starts at the full interval, so the first menu frame checks at once and later checks
  // follow 60 seconds apart. During a run it keeps its count without advancing.
  timer += engine::Time::Delta();
  if (timer < kMenuCheckInterval) return;
  timer = 0;
  CheckNotificationForOfflineEarningPanel();
  CheckNotificationForShop();
}

void UIManager::CheckNotificationForLocationChallenge() {
  Show(chestChallengeCompleted, Scripts::LocationManager::CheckIfCanGetReward());
}

void UIManager::CheckNotificationForOfflineEarningPanel() { Show(offlineNotify, Scripts::OfflineEarnings::IsReady()); }

void UIManager::CheckNotificationForShop() {
  Show(shopNotification, std::ranges::any_of(Scripts::kTimedChests, Scripts::GlobalShopManager::IsFree));
}

void UIManager::CheckCanUseOfflineEarning() {
  const bool isLucky = TalentsManager::ValueOf(Scripts::TalentType::Luck) > 0;
  // Reached at the start and again after each talent update, so `Begin` is called repeatedly once
  // Luck is above 0.
  if (isLucky) Scripts::OfflineEarnings::Begin();
  Show(offlineEarningsButton, isLucky);
}

}  // namespace Palvanteer
