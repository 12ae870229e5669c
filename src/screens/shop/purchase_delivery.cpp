/*
 * Turns a completed purchase into goods. The product's id is looked up among the gem offers and
 * then among the chapter packs, and the match is reported, credited and followed by a request to
 * refresh the shop. The goods are credited in any game state, while the showers and the return to
 * the shop wait on the menu being open. An id found in neither list delivers nothing.
 */
#include "screens/shop/purchase_delivery.h"

#include "core/currency/game_currency_manager.h"
#include "core/currency/premium_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "core/ui/panel_events.h"
#include "engine/math/random.h"
#include "hero/run/player_level_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "screens/currency/coin_or_gem_animation_event.h"
#include "screens/shop/global_shop_manager.h"
#include "screens/shop/shop_events.h"
#include "screens/shop/till.h"

namespace Scripts {
namespace {

constexpr int kScrollDivisorLimit = 20;

bool IsInMenu() {
  const GameState state = GameStateManager::CurrentState();
  return state == GameState::None || state == GameState::Menu;
}

/// The shower flies to the menu's counters, so a run is spared it.
void Shower(bool isCoin) {
  if (IsInMenu()) PubSubManager::Publish(CoinOrGemAnimationEvent{.IsCoin = isCoin});
}

void GiveRandomScrolls(int count) {
  const bool favoursRanged = engine::Random::Range(0, 2) == 0;
  // One kind gets a fraction, rounded down, and the other the rest, so the two always add up to
  // `count`. With 10 scrolls and a divisor of 4 the share is 2, which gives 8 and 2; a divisor
  // above 10 gives 10 and 0. The range starts at 1, so there is no division by zero.
  const int share = count / engine::Random::Range(1, kScrollDivisorLimit);
  const int ranged = favoursRanged ? count - share : share;
  InventoryManager::SetScrollCount(ranged, count - ranged);
}

void DeliverGems(const OfferOfStones& offer) {
  ReportSale(offer.nameForEvents, "gems", offer.price);
  PremiumCurrencyManager::Add(float(offer.stonesCount));
  PubSubManager::Publish<UpdateShopDataEvent>();
  Shower(false);
}

void DeliverPack(const ChapterPack& pack, int index) {
  ReportSale(pack.nameForEvents, "special_offer", pack.price);
  PremiumCurrencyManager::Add(float(pack.gems));
  if (pack.gems > 0) Shower(false);
  GameCurrencyManager::Add(float(pack.coins));
  if (pack.coins > 0) Shower(true);
  PlayerLevelManager::CollectRevives(pack.freeRevivals);
  GlobalShopManager::AddKeys(TimedChest::Weekly, pack.obsidianChestKeys);
  GiveRandomScrolls(pack.randomScrolls);
  for (int item = 0; item < pack.randomEpicEquipment; ++item) {
    InventoryManager::AddItemToInventory(InventoryManager::GetRandomItemChestEpic());
  }
  // Must come before the update event: the carousel rebuilds its cards from the purchased packs,
  // and would otherwise show this one again.
  GlobalShopManager::MarkPurchased(index);
  if (IsInMenu()) PubSubManager::Publish(ShowPanelEvent{PanelsType::Shop});
  PubSubManager::Publish<UpdateShopDataEvent>();
}

}  // namespace

void DeliverPurchase(const PurchaseCompleteEvent& purchase) {
  for (const OfferOfStones& offer : GlobalShopManager::StonesSettings().offersOfStones) {
    if (offer.productInfo->productId == purchase.ProductId) return DeliverGems(offer);
  }
  const auto& packs = GlobalShopManager::SpecialOfferSettings().chapterPacks;
  // Counts by index because a pack is marked as bought by its place in the list, the same place
  // the carousel checks.
  for (int index = 0; index < std::ssize(packs); ++index) {
    if (packs[index].productInfo->productId == purchase.ProductId) return DeliverPack(packs[index], index);
  }
}

}  // namespace Scripts
