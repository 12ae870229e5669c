/*
 * Opens the two timed chests, at the press of a shop button or at the result panel's event. A free
 * opening runs through GetFreeChest, a video, CheckRewardForChest and OpenForFree; a paid one
 * through BuyChest. Both end in Open, which grants the item, asks the shop to refresh and fills
 * the result panel. The cards' countdowns are redrawn every frame, but their keys and prices only
 * in UpdateData.
 */
#include "screens/shop/chests/chests.h"

#include "core/advertising/pre_rewarded_video_event.h"
#include "core/currency/premium_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "core/ui/ui_manager.h"
#include "engine/assets/fields.h"
#include "engine/time/time.h"
#include "framework/save/save_data_helper.h"
#include "progression/inventory/inventory_manager.h"
#include "screens/currency/gem_price.h"
#include "screens/shop/chests/chest_card.h"
#include "screens/shop/global_shop_manager.h"
#include "screens/shop/shop_events.h"
#include "screens/shop/till.h"
#include "screens/tutorials/tutorial_manager.h"
#include "services/ads/ads_helper.h"

namespace Scripts {
namespace {

// What sets one chest apart from the other. The price is a pointer to a settings member, not a
// number, so PriceOf reads it from the loaded settings at every call.
struct ChestKind {
  const char* videoSource;
  const char* nameForEvents;
  const char* tier;
  float ChestsSettings::*price;
  ItemReviewData (*roll)();
};

// Indexed by the value of TimedChest, so the rows must keep the enum's order, and a new timed
// chest needs a row here.
constexpr ChestKind kKinds[] = {
    {"daily_chest", "golden_chest", "golden", &ChestsSettings::priceChest1,
     &InventoryManager::GetRandomItemChestDefault},
    {"weekly_chest", "diamond_chest", "diamond", &ChestsSettings::priceChest2,
     &InventoryManager::GetRandomItemChestPremium},
};

const ChestKind& KindOf(TimedChest chest) { return kKinds[int(chest)]; }

float PriceOf(TimedChest chest) { return GlobalShopManager::ChestsSettings().*KindOf(chest).price; }

/// The shop's tutorial gives a daily chest away, with no wait and no video.
bool IsGift(TimedChest chest) {
  return chest == TimedChest::Daily &&
         TutorialManager::Instance().IsRunningTutorial(TutorialManager::Category::ShopFreeChest);
}

}  // namespace

void Chests::Describe(engine::Fields& fields) {
  fields.Required("dailyCard", dailyCard);
  fields.Required("weeklyCard", weeklyCard);
  fields.Action("GetFreeChest", this, &Chests::GetFreeChest);
  fields.Action("BuyChest", this, &Chests::BuyChest);
}

void Chests::OnCreate() {
  PubSubManager::RegisterListener<OpenChestPanelOnButtonClickEvent>({this, &Chests::OnButtonClickInOpenChestPanel},
                                                                    true);
}

ChestCard& Chests::CardOf(TimedChest chest) const { return chest == TimedChest::Daily ? *dailyCard : *weeklyCard; }

void Chests::UpdateData() {
  for (TimedChest chest : kTimedChests) CardOf(chest).ShowTerms(GlobalShopManager::Keys(chest), PriceOf(chest));
  OnFrame();
}

void Chests::OnFrame() {
  for (TimedChest chest : kTimedChests) {
    // A span of zero counts as free on the card, so the gift shows the free button even while the
    // chest's real timer is still running.
    CardOf(chest).ShowWait(IsGift(chest) ? engine::TimeSpan{} : GlobalShopManager::TimeUntilFree(chest));
  }
}

void Chests::GetFreeChest(TimedChest chest) {
  if (IsGift(chest)) {
    // The gift restarts the chest's wait just as a video does, since OpenForFree stamps the time.
    OpenForFree(chest);
    // Also for a player who came by another way than the tutorial's, and could otherwise take one gift after another.
    return TutorialManager::Instance().CompleteCurrentTutorial();
  }
  const char* source = KindOf(chest).videoSource;
  PubSubManager::Publish(PreRewardedVideoEvent{source});
  // Game time stands still during the video. CheckRewardForChest sets it going again.
  engine::Time::SetScale(0);
  Brimsel::AdsHelper::Instance().ShowRewardedVideoAd(
      source, {this, [this, chest](bool isSuccess) { CheckRewardForChest(chest, isSuccess); }});
}

void Chests::CheckRewardForChest(TimedChest chest, bool isSuccess) {
  // Comes before the result is looked at, so that a failed video does not leave the game frozen.
  // On failure the timer is not stamped either, and the chest stays free for another try.
  engine::Time::SetScale(1);
  if (!isSuccess) return UIManager::ShowFloatingText("Ads not ready yet");
  OpenForFree(chest);
  if (chest == TimedChest::Daily) Brimsel::SaveDataHelper::Instance().SetBool("HasGetShopRewardVideoChest", true);
}

void Chests::BuyChest(TimedChest chest) {
  engine::Time::SetScale(1);
  // A key goes before gems: with one key left the chest costs that key, whatever the gem balance.
  // With no key and too few gems the method returns before Open, so nothing is taken or given.
  if (GlobalShopManager::Keys(chest) > 0) {
    GlobalShopManager::AddKeys(chest, -1);
  } else if (CanAffordGems(PriceOf(chest))) {
    ReportSale(KindOf(chest).nameForEvents, "chest", PriceOf(chest), KindOf(chest).tier);
    PremiumCurrencyManager::Add(-PriceOf(chest));
  } else {
    return ScrollToGemPacks();
  }
  Open(chest);
}

void Chests::OpenForFree(TimedChest chest) {
  engine::Time::SetScale(1);
  // Stamped before Open, so that whoever answers its refresh event already finds the chest
  // waiting.
  GlobalShopManager::UpdateTimeForChest(chest);
  Open(chest);
}

void Chests::Open(TimedChest chest) {
  // Rolled once and kept, so that the item in the inventory is the one the panel shows.
  const ItemReviewData item = KindOf(chest).roll();
  InventoryManager::AddItemToInventory(item);
  // Sent before the card's text is read for the panel. Text from before a refresh would still
  // count the key just spent, such as "2/1" when one is left.
  PubSubManager::Publish<UpdateShopDataEvent>();
  // The panel listens only once it has been shown.
  PubSubManager::Publish(ShowPanelEvent{PanelsType::OpenChestPanel});
  // Counted after BuyChest has taken its key: a player who had one key now has none, and the next
  // opening is offered for gems.
  const ChestPayment next = GlobalShopManager::Keys(chest) > 0 ? ChestPayment::Key : ChestPayment::Gems;
  PubSubManager::Publish(LoadOpenChestPanelEvent{item, chest, CardOf(chest).ButtonText(), next, PriceOf(chest)});
}

void Chests::OnButtonClickInOpenChestPanel(const OpenChestPanelOnButtonClickEvent& data) {
  data.IsRewardedAdAvailable ? GetFreeChest(data.ChestIndex) : BuyChest(data.ChestIndex);
}

}  // namespace Scripts
