/*
 * Fills the coin cards and, at a press, opens the preview panel, which does the actual selling.
 * One index ties it together: a card's place among the children, the offer's place in the settings
 * and the number its button passes must all mean the same offer.
 */
#include "screens/shop/offers/coins.h"

#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "engine/assets/fields.h"
#include "engine/math/numbers.h"
#include "screens/shop/global_shop_manager.h"
#include "screens/shop/shop_events.h"
#include "screens/shop/till.h"

namespace Scripts {

void Coin::Describe(engine::Fields& fields) {
  fields.Required("coinCountText", coinCountText);
  fields.Required("descriptionText", descriptionText);
  fields.Required("priceText", priceText);
}

void Coin::UpdateData(float coinCount, const std::string& description, float price) {
  coinCountText->SetText(engine::ToText(coinCount));
  descriptionText->SetText(description);
  ShowShopPrice(*priceText, price);
}

void Coins::Describe(engine::Fields& fields) { fields.Action("OnCoinButtonClick", this, &Coins::OnCoinButtonClick); }

void Coins::UpdateData() {
  for (int index = 0; Coin * card : Owner().GetAllInChildren<Coin>()) {
    const OfferOfCoins& offer = GlobalShopManager::CoinsSettings().offerOfCoins.at(index);
    // The index moves on only here, after the offer has been read with it. More cards than offers
    // would make at() throw.
    card->UpdateData(GlobalShopManager::CurrentCoinsCount(index++), offer.description, offer.price);
  }
}

void Coins::OnCoinButtonClick(int index) {
  const OfferOfCoins& offer = GlobalShopManager::CoinsSettings().offerOfCoins.at(index);
  PubSubManager::Publish(ShowPanelEvent{PanelsType::GetCoinsPreviewPanel});
  // The amount is worked out now and travels with the event, so the panel pays out the number it
  // showed.
  PubSubManager::Publish(GetCoinsPreviewPanelLoadDataEvent{
      offer.description, GlobalShopManager::CurrentCoinsCount(index), offer.price, index, offer.nameForEvents});
  PubSubManager::Publish<UpdateShopDataEvent>();
}

}  // namespace Scripts
