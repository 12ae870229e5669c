#include "screens/currency/gem_price.h"

#include "core/currency/premium_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "engine/math/numbers.h"
#include "engine/ui/text.h"

namespace Scripts {

constexpr int kGemPacksPage = 1;

bool CanAffordGems(float price) { return price <= PremiumCurrencyManager::PremiumCurrencyAmount(); }

void ShowGemPrice(engine::Text& text, float price, const std::string& prefix) {
  text.SetText(prefix + std::to_string(engine::RoundToInt(price)));
  text.SetColor(CanAffordGems(price) ? engine::kWhite : engine::kRed);
}

void OfferGems() {
  PubSubManager::Publish(ShowPanelEvent{PanelsType::Shop, {}});
  PubSubManager::Publish(ScrollingPanelEvent{kGemPacksPage});
}

}  // namespace Scripts
