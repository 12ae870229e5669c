/*
 * Holds the small jobs that the shop's counters share: wording prices, reporting sales and leading
 * the player to the gem packs. It keeps no state, and the last two go out as events.
 */
#include "screens/shop/till.h"

#include "core/analytics/economy_events.h"
#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "core/ui/price_color.h"
#include "engine/math/numbers.h"
#include "screens/currency/gem_price.h"
#include "screens/shop/shop_manager.h"

namespace Scripts {

void ShowShopPrice(engine::Text& text, float price, const std::string& prefix) {
  text.SetText(prefix + engine::ToText(price));
  // The colour is judged once, at the time of the call, so a changed gem balance shows only when
  // the price is written again.
  text.SetColor(Palvanteer::PriceColor(CanAffordGems(price)));
}

std::string DollarText(float price) { return "$" + engine::ToText(price); }

void ReportSale(const std::string& itemName, const char* currencyType, float price, const char* tier) {
  // Fractions are cut off, so a price of 4.99 is reported as 4. The state is fixed, so call this
  // only for a sale that went through.
  PubSubManager::Publish(SoftCurrencyPurchaseEvent{.ItemID = "boost",
                                                   .ItemName = itemName,
                                                   .ItemTier = tier,
                                                   .CurrencyType = currencyType,
                                                   .State = "success",
                                                   .Value = engine::TruncateToInt(price)});
}

// The carousel of packs hears this event too and returns to its first card.
void ScrollToGemPacks() { PubSubManager::Publish(ScrollingPanelEvent{ShopManager::kGemPacksPage}); }

}  // namespace Scripts
