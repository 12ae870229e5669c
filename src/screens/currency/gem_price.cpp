/*
 * Compares gem prices with the player's balance, prints them, and sends a player who is short to
 * the shop. A price equal to the balance counts as affordable.
 */
#include "screens/currency/gem_price.h"

#include "core/currency/premium_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "core/ui/price_color.h"
#include "engine/math/numbers.h"
#include "engine/ui/text.h"
#include "screens/shop/shop_manager.h"

namespace Scripts {

bool CanAffordGems(float price) { return price <= PremiumCurrencyManager::PremiumCurrencyAmount(); }

void ShowGemPrice(engine::Text& text, float price, const std::string& prefix) {
  text.SetText(prefix + std::to_string(engine::RoundToInt(price)));
  text.SetColor(Palvanteer::PriceColor(CanAffordGems(price)));
}

void OfferGems() {
  PubSubManager::Publish(ShowPanelEvent{PanelsType::Shop, {}});
  // Follows the event above because the page to scroll to belongs to the shop.
  PubSubManager::Publish(ScrollingPanelEvent{ShopManager::kGemPacksPage});
}

}  // namespace Scripts
