/*
 * Gives energy for a rewarded video or for gems. `GetEnergy` stops the game's time and shows the
 * video, whose result comes back to `GiveEnergy`. `PurchaseMaxEnergy` takes the gems and restores
 * the energy, or opens the gem offer, and closes the panel either way.
 */
#include "screens/currency/energy_restore_panel.h"

#include "core/advertising/pre_rewarded_video_event.h"
#include "core/analytics/interaction_events.h"
#include "core/currency/premium_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "progression/energy/game_energy_manager.h"
#include "screens/currency/gem_price.h"
#include "services/ads/ads_helper.h"

namespace Scripts {

constexpr char kVideoSource[] = "energy_restore";

void EnergyRestorePanel::SetPanel(const std::any& subData) {
  UIPanel::SetPanel(subData);
  // Written at each opening, so the colour follows the balance of that moment.
  ShowGemPrice(*premiumCurrencyPurchaseText, premiumCurrencyPurchasePrice);
}

void EnergyRestorePanel::GetEnergy() {
  PubSubManager::Publish(PreRewardedVideoEvent{kVideoSource});
  engine::Time::SetScale(0);
  Brimsel::AdsHelper::Instance().ShowRewardedVideoAd(kVideoSource, {this, &EnergyRestorePanel::GiveEnergy});
}

void EnergyRestorePanel::PurchaseMaxEnergy() {
  if (CanAffordGems(premiumCurrencyPurchasePrice)) {
    PremiumCurrencyManager::Add(-premiumCurrencyPurchasePrice);
    GameEnergyManager::RestoreEnergy();
  } else {
    OfferGems();
  }
  HidePanel();
}

void EnergyRestorePanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("PremiumCurrencyPurchasePrice", premiumCurrencyPurchasePrice);
  fields.Required("premiumCurrencyPurchaseText", premiumCurrencyPurchaseText);
  fields.Action("GetEnergy", this, &EnergyRestorePanel::GetEnergy);
  fields.Action("PurchaseMaxEnergy", this, &EnergyRestorePanel::PurchaseMaxEnergy);
}

void EnergyRestorePanel::GiveEnergy(bool isSuccess) {
  // Undoes the stop made in `GetEnergy`. It stands before the check for success because a failed
  // video must set time going again as well.
  engine::Time::SetScale(1);
  PubSubManager::Publish(InteractWithPopupEvent{
      .Choice = "button", .Type = "energy_restore", .Source = "button", .State = isSuccess ? "success" : "failed"});
  // After a failed video the panel stays open, so the player can try again or pay with gems.
  if (!isSuccess) return;
  GameEnergyManager::IncreaseEnergy();
  HidePanel();
}

}  // namespace Scripts
