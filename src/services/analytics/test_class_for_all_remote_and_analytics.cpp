/*
 * Tries out the remote settings and the analytics route by hand. OnStart fetches one remote number
 * and logs it. SendAndStoreAllData publishes sample events on the same PubSubManager as the game's
 * own, so listeners registered for them, such as the one of LocalyticsManager, treat them as real.
 * Describe gives the engine the number as a field and the sending as an action.
 */
#include "services/analytics/test_class_for_all_remote_and_analytics.h"

#include "core/analytics/economy_events.h"
#include "core/analytics/interaction_events.h"
#include "core/analytics/run_events.h"
#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "engine/scene/log.h"
#include "framework/global_context.h"
#include "world/locations/location_manager.h"
#include "world/locations/location_preset.h"

namespace Brimsel {

// The values are fixed samples, apart from the world's index, which is read from the current
// location. The method itself buys, upgrades or sets nothing.
void TestClassForAllRemoteAndAnalytics::SendAndStoreAllData() {
  using Palvanteer::PubSubManager;
  PubSubManager::Publish(Palvanteer::GameStartEvent{
      .WorldID = Scripts::LocationManager::CurrentLocation().LocationIndex(), .GameMode = "normal"});
  PubSubManager::Publish(Palvanteer::InteractWithMenuEvent{
      .Choice = "show", .Type = "play_button_press", .Reward = "", .State = "attempt"});
  // Reward is text while Value is a number, here a negative one. The fields of such an initialiser
  // have to stand in the order in which the struct declares them, or it does not compile.
  PubSubManager::Publish(Palvanteer::InteractWithPopupEvent{.Choice = "button",
                                                            .Type = "energy_get_button_press",
                                                            .Reward = "20",
                                                            .Source = "panel_name",
                                                            .State = "success",
                                                            .Value = -100});
  // IsRewarded travels as the text "false", not as a bool.
  PubSubManager::Publish(Palvanteer::RateUsEvent{.Attempts = -10, .IsRewarded = "false", .State = "attempt"});
  PubSubManager::Publish(Palvanteer::SettingsChangedEvent{.Type = "music", .Choice = "off"});
  PubSubManager::Publish(Palvanteer::SoftCurrencyPurchaseEvent{.ItemID = "flight_id",
                                                               .ItemName = "character_upgrade",
                                                               .ItemTier = "none",
                                                               .CurrencyType = "gems",
                                                               .State = "fail",
                                                               .Value = 99});
  // ItemLevel is text, unlike the three counts, which are numbers.
  PubSubManager::Publish(Palvanteer::UpgradeEvent{.ItemID = 1,
                                                  .ItemName = "weapon_name",
                                                  .ItemTier = "rare",
                                                  .ItemLevel = "99",
                                                  .ItemType = "weapon",
                                                  .CurrencyType = "gems",
                                                  .UpgradeType = "level_up",
                                                  .ScrollCount = 99,
                                                  .CoinCount = 1500,
                                                  .GemCount = 250,
                                                  .State = "fail"});
  // Sent with the default values of its fields.
  PubSubManager::Publish(Palvanteer::GameCompleteEvent{});
}

void TestClassForAllRemoteAndAnalytics::Describe(engine::Fields& fields) {
  fields("hsUltimate", hsUltimate);
  fields.Action("SendAndStoreAllData", this, &TestClassForAllRemoteAndAnalytics::SendAndStoreAllData);
}

void TestClassForAllRemoteAndAnalytics::OnStart() {
  // The member goes in as the default and takes the result. A logged 50 can thus mean that no
  // remote value came, or that the remote value is 50.
  hsUltimate =
      GlobalContext::Flight().GetFlightValue("CooldownConfig", "HsUltimate", "CooldownAmountInSeconds", hsUltimate);
  engine::Log::Info("HsUltimate = {}", hsUltimate);
}

}  // namespace Brimsel
