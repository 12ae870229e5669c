/*
 * Settles a price in coins, either from the coins held or through a panel that offers gems
 * instead. Agreeing and paying are separate steps: the callback receives the payment, and its
 * receiver has to call `TakeCoins`.
 */
#include "progression/payment.h"

#include "core/currency/game_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "core/ui/price_color.h"
#include "screens/currency/not_enough_currency_count.h"

namespace Scripts {

void Payment::Request(float price, engine::Listener<const Payment&> onAgreed) {
  // Holding exactly the price is enough.
  if (price <= GameCurrencyManager::CurrencyAmount()) return onAgreed({.coins = price});
  // The listener is captured by value, as the answer comes from the panel after this call may have
  // returned.
  const NotEnoughCurrencyCount shortage{price, [onAgreed](int gems) { onAgreed({.isInGems = true, .gems = gems}); }};
  PubSubManager::Publish(ShowPanelEvent{PanelsType::NotEnoughCurrencyPanel, shortage});
}

void Payment::TakeCoins() const {
  // With gems there is nothing left to take here.
  if (!isInGems) GameCurrencyManager::Add(-coins);
}

engine::Color CoinPriceColor(float price) {
  return Palvanteer::PriceColor(price <= GameCurrencyManager::CurrencyAmount());
}

}  // namespace Scripts
