/*
 * Offers gems in place of a price in coins. `SetPanel` unpacks the request, works out the gem
 * price and keeps the callback, so it has to run before `Purchase`. That either takes the gems and
 * completes the sale through the callback, or turns to the gem packs.
 */
#include "screens/currency/not_enough_currency_panel.h"

#include "core/analytics/economy_events.h"
#include "core/analytics/interaction_events.h"
#include "core/currency/premium_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "engine/assets/fields.h"
#include "engine/math/numbers.h"
#include "engine/ui/text.h"
#include "screens/currency/gem_price.h"
#include "screens/currency/not_enough_currency_count.h"
#include "screens/shop/global_shop_manager.h"

namespace Scripts {

constexpr float kSurcharge = 2;

void NotEnoughCurrencyPanel::SetPanel(const std::any& subData) {
  // Any other content throws `std::bad_any_cast` here, before the panel is set up.
  const auto& request = std::any_cast<const NotEnoughCurrencyCount&>(subData);
  UIPanel::SetPanel(subData);
  PubSubManager::Publish(InteractWithPopupEvent{
      .Choice = "button", .Type = "not_enough_currency", .Source = "button", .State = "success"});
  const float offerPrice = GlobalShopManager::CoinsSettings().offerOfCoins.at(0).price;
  // Scales the shop's first coin offer to the amount asked for, then doubles it. If that offer
  // sells 1000 coins for 20 gems, 500 coins cost 500 * 20 / 1000 * 2 = 20 gems.
  calculatedCurrency = request.CurrencyCount * offerPrice / GlobalShopManager::CurrentCoinsCount(0) * kSurcharge;
  paymentCallBack = request.PurchaseCallBack;
  ShowGemPrice(*requiredPremiumCurrency, calculatedCurrency, "x");
}

void NotEnoughCurrencyPanel::Purchase() {
  HidePanel();
  if (!CanAffordGems(calculatedCurrency)) {
    // The callback is not called on this path, so the purchase that asked for coins stays undone.
    PubSubManager::Publish<HideAllPanelsEvent>();
    return OfferGems();
  }
  // Rounded once, so that the report, the charge and the callback all carry the same number.
  const int gems = engine::RoundToInt(calculatedCurrency);
  PubSubManager::Publish(SoftCurrencyPurchaseEvent{.ItemID = "boost",
                                                   .ItemName = "coins_for_upgrade",
                                                   .ItemTier = "none",
                                                   .CurrencyType = "coins",
                                                   .State = "success",
                                                   .Value = gems});
  PremiumCurrencyManager::Add(float(-gems));
  paymentCallBack(gems);
}

void NotEnoughCurrencyPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("requiredPremiumCurrency", requiredPremiumCurrency);
  fields.Action("Purchase", this, &NotEnoughCurrencyPanel::Purchase);
}

}  // namespace Scripts
