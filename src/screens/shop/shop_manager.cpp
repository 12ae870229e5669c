/*
 * Keeps the shop's sections current and moves its list on request. Opening the panel and receiving
 * UpdateShopDataEvent both end in UpdateShopData, which refreshes every section, so a sale needs
 * no knowledge of which of them it affects.
 */
#include "screens/shop/shop_manager.h"

#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "screens/shop/chests/chests.h"
#include "screens/shop/chests/epic_chest.h"
#include "screens/shop/global_shop_manager.h"
#include "screens/shop/offers/coins.h"
#include "screens/shop/offers/special_offer_panel.h"
#include "screens/shop/offers/stones.h"
#include "screens/shop/shop_events.h"

namespace Scripts {

void ShopManager::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("specialOfferPanel", specialOfferPanel);
  fields.Required("chests", chests);
  fields.Required("epicChest", epicChest);
  fields.Required("stones", stones);
  fields.Required("coins", coins);
  fields.Required("scrollRect", scrollRect);
}

void ShopManager::OnCreate() {
  PubSubManager::RegisterListener<UpdateShopDataEvent>({this, &ShopManager::UpdateShopData}, true);
  PubSubManager::RegisterListener<ScrollingPanelEvent>({this, &ShopManager::ScrollingShop}, true);
}

void ShopManager::SetPanel(const std::any& subData) {
  UpdateShopData();
  UIPanel::SetPanel(subData);
}

void ShopManager::UpdateShopData() {
  // The shared shop data goes first because sections read from it: the carousel asks it which
  // packs are bought, and the gem cards ask it for their offers.
  GlobalShopManager::UpdateData();
  specialOfferPanel->UpdateData();
  chests->UpdateData();
  epicChest->UpdateData();
  stones->UpdateData();
  coins->UpdateData();
}

void ShopManager::ScrollingShop(const ScrollingPanelEvent& data) {
  // A height of 1 is the top of the list and 0 its bottom, where the gem packs are. An event with
  // another index leaves the list where it stands.
  if (data.Index == kTopPage) scrollRect->SetNormalizedPosition({0, 1});
  if (data.Index == kGemPacksPage) scrollRect->SetNormalizedPosition({0, 0});
}

}  // namespace Scripts
