#include "progression/payment.h"

#include "core/currency/game_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "screens/currency/not_enough_currency_count.h"

namespace Scripts {

void Payment::Request(float price, engine::Listener<const Payment&> onAgreed) {
  if (price <= GameCurrencyManager::CurrencyAmount()) return onAgreed({.coins = price});
  const NotEnoughCurrencyCount shortage{price, [onAgreed](int gems) { onAgreed({.isInGems = true, .gems = gems}); }};
  PubSubManager::Publish(ShowPanelEvent{PanelsType::NotEnoughCurrencyPanel, shortage});
}

void Payment::TakeCoins() const {
  if (!isInGems) GameCurrencyManager::Add(-coins);
}

engine::Color PriceColor(float price, float held) {
  constexpr engine::Color kTooDear = engine::Color::Rgb(0xFF5C66);
  return price <= held ? engine::kWhite : kTooDear;
}

engine::Color CoinPriceColor(float price) { return PriceColor(price, GameCurrencyManager::CurrencyAmount()); }

}  // namespace Scripts
