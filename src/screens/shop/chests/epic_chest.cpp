/*
 * Sells a batch of items for gems. The shop's button and the result panel's event both lead to
 * OnSpecialOfferButtonClick, so a repeat is charged like a first purchase. UpdateData must run
 * before either, because the purchase takes the stored price, the same one it wrote on the button.
 */
#include "screens/shop/chests/epic_chest.h"

#include "core/currency/premium_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "engine/assets/fields.h"
#include "progression/inventory/inventory_manager.h"
#include "screens/currency/gem_price.h"
#include "screens/shop/chests/chest_events.h"
#include "screens/shop/global_shop_manager.h"
#include "screens/shop/shop_events.h"
#include "screens/shop/till.h"

namespace Scripts {

constexpr int kItemCount = 10;

void EpicChest::Describe(engine::Fields& fields) {
  fields.Required("buttonText", buttonText);
  fields.Action("OnSpecialOfferButtonClick", this, &EpicChest::OnSpecialOfferButtonClick);
}

void EpicChest::OnCreate() {
  PubSubManager::RegisterListener<OpenEpicChestPanelOnButtonClickEvent>({this, &EpicChest::OnSpecialOfferButtonClick},
                                                                        true);
}

void EpicChest::UpdateData() {
  price = GlobalShopManager::ChestsSettings().priceEpicChest;
  ShowShopPrice(*buttonText, price, "x");
}

void EpicChest::OnSpecialOfferButtonClick() {
  // Leaves before any gems are taken or items rolled.
  if (!CanAffordGems(price)) return ScrollToGemPacks();
  PremiumCurrencyManager::Add(-price);
  std::vector<ItemReviewData> items(kItemCount);
  for (ItemReviewData& item : items) {
    item = InventoryManager::GetRandomItemChestEpic();
    InventoryManager::AddItemToInventory(item);
  }
  ReportSale("epic_chest", "chest", price, "epic");
  // The panel is shown before it is filled: it registers its listener in OnCreate, and an event
  // sent before that would not reach it.
  PubSubManager::Publish(ShowPanelEvent{PanelsType::OpenEpicChestPanel});
  PubSubManager::Publish(LoadOpenEpicChestPanelEvent{items, price});
  PubSubManager::Publish<UpdateShopDataEvent>();
}

}  // namespace Scripts
