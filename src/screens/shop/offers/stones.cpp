/*
 * Writes the gem offers on their cards and starts a purchase when one is tapped. Card and offer
 * are matched by position alone: the first card found among the children shows the first offer,
 * and a tap carries an index into the same list.
 */
#include "screens/shop/offers/stones.h"

#include "core/purchases/purchase_manager.h"
#include "engine/assets/fields.h"
#include "engine/math/numbers.h"
#include "screens/shop/global_shop_manager.h"
#include "screens/shop/till.h"

namespace Scripts {

void Stone::Describe(engine::Fields& fields) {
  fields.Required("stoneCountText", stoneCountText);
  fields.Required("descriptionText", descriptionText);
  fields.Required("priceText", priceText);
}

void Stone::UpdateData(float stonesCount, const std::string& description, float price) {
  stoneCountText->SetText(engine::ToText(stonesCount));
  descriptionText->SetText(description);
  priceText->SetText(DollarText(price));
}

void Stones::Describe(engine::Fields& fields) {
  fields.Action("OnStoneButtonClick", this, &Stones::OnStoneButtonClick);
}

void Stones::UpdateData() {
  for (int index = 0; Stone * card : Owner().GetAllInChildren<Stone>()) {
    // Surplus offers are simply not shown, but a card too many makes `at` throw, so the list must
    // be at least as long as the row of cards.
    const OfferOfStones& offer = GlobalShopManager::StonesSettings().offersOfStones.at(index++);
    card->UpdateData(float(offer.stonesCount), offer.description, offer.price);
  }
}

void Stones::OnStoneButtonClick(int index) {
  // The index counts from 0 in the settings' order, so reordering the offers changes what a button
  // sells along with what its card shows.
  PurchaseManager::Instance().Purchase(*GlobalShopManager::StonesSettings().offersOfStones.at(index).productInfo);
}

}  // namespace Scripts
