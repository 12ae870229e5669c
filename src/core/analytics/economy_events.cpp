/*
 * Turns the economy event records into ordered key and value lists. Numbers become text through
 * the attribute constructors, while an unset text keeps its key with an absent value, so the list
 * length never varies.
 */
#include "core/analytics/economy_events.h"

namespace Palvanteer {

AnalyticsAttributes SoftCurrencyPurchaseEvent::GetAttributes() const {
  return {{"item_id", ItemID}, {"item_name", ItemName}, {"item_tier", ItemTier}, {"currency_type", CurrencyType},
          {"state", State},    {"value", Value}};
}

// ItemID is an int in this event, so an untouched one is reported as "0", not as absent.
AnalyticsAttributes UpgradeEvent::GetAttributes() const {
  return {{"item_id", ItemID},
          {"item_name", ItemName},
          {"item_tier", ItemTier},
          {"item_level", ItemLevel},
          {"item_type", ItemType},
          {"currency_type", CurrencyType},
          {"upgrade_type", UpgradeType},
          {"scroll_count", ScrollCount},
          {"coin_count", CoinCount},
          {"gem_count", GemCount},
          {"state", State}};
}

// A Value of 5 becomes the text "5"; an unset ErrorString still yields an error_string entry
// without a value.
AnalyticsAttributes LtvAdVideoEvent::GetAttributes() const {
  return {{"error_string", ErrorString}, {"source", Source}, {"network", Network}, {"state", State}, {"value", Value}};
}

AnalyticsAttributes LtvIapEvent::GetAttributes() const {
  return {{"iap_id", IapID}, {"iap_name", IapName}, {"iap_tier", IapTier}, {"days_since_install", DaysSinceInstall},
          {"state", State},  {"value", Value}};
}

}  // namespace Palvanteer
