/*
 * Confirms a coin offer and carries it out. LoadData keeps the event's data and shows it; GetCoins
 * later charges and pays from that same copy, so the player gets the terms on display. The load
 * event must therefore arrive before the button is pressed.
 */
#include "screens/shop/offers/get_coins_preview_panel.h"

#include "core/currency/game_currency_manager.h"
#include "core/currency/premium_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "engine/math/numbers.h"
#include "progression/progression_analytics.h"
#include "screens/currency/coin_or_gem_animation_event.h"
#include "screens/currency/gem_price.h"
#include "screens/shop/till.h"

namespace Scripts {

void GetCoinsPreviewPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("panelNameText", panelNameText);
  fields.Required("coinsCountText", coinsCountText);
  fields.Required("stonesCountText", stonesCountText);
  fields.Required("coinsImage", coinsImage);
  fields.Required("sprites", sprites);
  fields.Action("GetCoins", this, &GetCoinsPreviewPanel::GetCoins);
}

void GetCoinsPreviewPanel::OnCreate() {
  PubSubManager::RegisterListener<GetCoinsPreviewPanelLoadDataEvent>({this, &GetCoinsPreviewPanel::LoadData}, true);
}

void GetCoinsPreviewPanel::LoadData(const GetCoinsPreviewPanelLoadDataEvent& data) {
  ReportPopup("buying_coins", "coins", "shop");
  // Copied whole, because the press comes long after this call has returned.
  offer = data;
  panelNameText->SetText("Get " + offer.PanelName + "?");
  coinsCountText->SetText(engine::ToText(offer.CoinsCount));
  ShowShopPrice(*stonesCountText, offer.StonesCount);
  // Needs a sprite at the offer's index, or at() throws.
  coinsImage->SetSprite(sprites.at(offer.SpriteIndex));
}

void GetCoinsPreviewPanel::GetCoins() {
  // The balance is checked at the press, not on loading, as it may change while the panel is open.
  // The animation belongs to this branch too, so it plays only when coins were really paid.
  if (CanAffordGems(offer.StonesCount)) {
    ReportSale(offer.NameForEvents, "coins", offer.StonesCount);
    PremiumCurrencyManager::Add(-offer.StonesCount);
    GameCurrencyManager::Add(offer.CoinsCount);
    PubSubManager::Publish(CoinOrGemAnimationEvent{.IsCoin = true});
  }
  HidePanel();
  PubSubManager::Publish<UpdateShopDataEvent>();
}

}  // namespace Scripts
