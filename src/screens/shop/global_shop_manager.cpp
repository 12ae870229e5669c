/*
 * Keeps the shop's settings and the chests' timers in one shared state, and reads keys and bought
 * packs from the save file at each call. Initialize must run first, because the other methods use
 * the settings and times without checking that they are there. A chest's time lives both in memory
 * and in the save file, and Stamp is the one place that writes it. GoToOffline turns the waits
 * still running into notifications.
 */
#include "screens/shop/global_shop_manager.h"

#include <algorithm>
#include <array>

#include "core/events/pub_sub_manager.h"
#include "core/notifications/notifications_manager.h"
#include "core/offline/offline_events.h"
#include "engine/assets/assets.h"
#include "engine/math/numbers.h"
#include "engine/storage/save_file.h"
#include "engine/time/clock.h"
#include "progression/talents/talents_manager.h"
#include "screens/shop/purchase_delivery.h"

namespace Scripts {
namespace {

using engine::Assets;
using engine::SaveFile;

constexpr char kPurchasedPackagesKey[] = "PurchasedPackages";
constexpr int kCoinsPerHourWithoutLuck = 240;

struct ChestRule {
  int periodSeconds;
  const char* timeKey;
  const char* keysKey;
  const char* reminderPath;
};

// Indexed by the value of TimedChest, so the rows must keep its order. The periods are one day and
// seven days (7 * 86'400 = 604'800). The time and key names are those of saved data: under a
// changed name, a player's timer or keys would no longer be found.
constexpr ChestRule kChestRules[] = {
    {86'400, "OldTimeForChest1", "KeyForChest1", "NotificationSystemSettings/Notification Settings For Chest1"},
    {604'800, "OldTimeForChest2", "KeyForChest2", "NotificationSystemSettings/Notification Settings For Chest2"},
};

const ChestRule& RuleOf(TimedChest chest) { return kChestRules[int(chest)]; }

struct ShopState {
  std::array<engine::DateTime, std::size(kTimedChests)> oldTimes;
  engine::Ref<SpecialOfferSettings> specialOfferSettings;
  engine::Ref<ChestsSettings> chestsSettings;
  engine::Ref<StonesSettings> stonesSettings;
  engine::Ref<CoinsSettings> coinsSettings;
};

ShopState& Self() { return engine::State<ShopState>(); }

// Writes memory and save file together, so that the wait shown now and the one after a restart
// agree.
void Stamp(TimedChest chest, engine::DateTime time) {
  Self().oldTimes[int(chest)] = time;
  SaveFile::Save(RuleOf(chest).timeKey, time);
}

}  // namespace

void GlobalShopManager::Initialize() {
  UpdateData();
  // With nothing saved yet, the time falls back to now. Stamping it straight back saves that first
  // time, so the first wait carries on over a restart and does not begin anew at each launch.
  for (TimedChest chest : kTimedChests) Stamp(chest, SaveFile::Load(RuleOf(chest).timeKey, engine::Clock::Now()));
  PubSubManager::RegisterListener<GoToOfflineEvent>(&GoToOffline, false);
  PubSubManager::RegisterListener<PurchaseCompleteEvent>(&DeliverPurchase, false);
}

void GlobalShopManager::UpdateData() {
  Self().specialOfferSettings = Assets::Load<Scripts::SpecialOfferSettings>("UIShopSettings/Special Offer Settings");
  Self().chestsSettings = Assets::Load<Scripts::ChestsSettings>("UIShopSettings/Chests Settings");
  Self().stonesSettings = Assets::Load<Scripts::StonesSettings>("UIShopSettings/Stones Settings");
  Self().coinsSettings = Assets::Load<Scripts::CoinsSettings>("UIShopSettings/Coins Settings");
}

const SpecialOfferSettings& GlobalShopManager::SpecialOfferSettings() { return *Self().specialOfferSettings; }

const ChestsSettings& GlobalShopManager::ChestsSettings() { return *Self().chestsSettings; }

const StonesSettings& GlobalShopManager::StonesSettings() { return *Self().stonesSettings; }

const CoinsSettings& GlobalShopManager::CoinsSettings() { return *Self().coinsSettings; }

engine::DateTime GlobalShopManager::OldTimeForChest(TimedChest chest) { return Self().oldTimes[int(chest)]; }

void GlobalShopManager::UpdateTimeForChest(TimedChest chest) { Stamp(chest, engine::Clock::Now()); }

engine::TimeSpan GlobalShopManager::TimeUntilFree(TimedChest chest) {
  // A daily chest taken 20 hours ago gives 24 - 20 = 4 hours; one taken 30 hours ago gives -6
  // hours, which counts as free.
  return OldTimeForChest(chest) + engine::TimeSpan::FromSeconds(RuleOf(chest).periodSeconds) - engine::Clock::Now();
}

int GlobalShopManager::Keys(TimedChest chest) { return SaveFile::LoadCount(RuleOf(chest).keysKey); }

// Sets no lower limit, so a caller that takes a key must look at Keys first, as Chests::BuyChest
// does.
void GlobalShopManager::AddKeys(TimedChest chest, int change) {
  SaveFile::Save(RuleOf(chest).keysKey, Keys(chest) + change);
}

std::vector<bool> GlobalShopManager::PurchasedPackages() {
  auto purchased = SaveFile::Load<std::vector<bool>>(kPurchasedPackagesKey);
  // Grows the saved list to the present number of packs but never cuts it. With 3 entries saved
  // and 5 packs, the last two come out as not bought; with 5 saved and 3 packs, all 5 stay.
  purchased.resize(std::max(purchased.size(), SpecialOfferSettings().chapterPacks.size()));
  return purchased;
}

void GlobalShopManager::MarkPurchased(int packIndex) {
  std::vector<bool> purchased = PurchasedPackages();
  // An index outside the list throws here, before anything is saved.
  purchased.at(packIndex) = true;
  SaveFile::Save(kPurchasedPackagesKey, purchased);
}

float GlobalShopManager::CurrentCoinsCount(int index) {
  const float perMinute = TalentsManager::ValueOf(TalentType::Luck);
  // Rounded to whole coins per hour before the hours are multiplied in: a Luck value of 4.51 gives
  // 270.6, so 271 an hour and 542 for a two-hour offer. A value of zero uses the fixed hourly
  // rate, so that the offer is never worth nothing for lack of the talent.
  const int perHour = perMinute == 0 ? kCoinsPerHourWithoutLuck : engine::RoundToInt(perMinute * 60);
  return float(perHour) * float(CoinsSettings().offerOfCoins.at(index).hoursCount);
}

void GlobalShopManager::GoToOffline() {
  for (TimedChest chest : kTimedChests) {
    const double waited = (engine::Clock::Now() - OldTimeForChest(chest)).TotalSeconds();
    // The time waited is cut to whole seconds first: 10,000.7 seconds into a daily wait leaves
    // 86,400 - 10,000 = 76,400.
    const int remaining = engine::TruncateToInt(RuleOf(chest).periodSeconds - double(engine::TruncateToInt(waited)));
    // A chest that is already free has no moment left to announce.
    if (remaining <= 0) continue;
    auto& reminder = Assets::Load<NotificationSettings>(RuleOf(chest).reminderPath);
    // The delay has to be set before the reminder is scheduled.
    reminder.SetAdditionalSeconds(remaining);
    NotificationsManager::ScheduleNotification(reminder);
  }
}

}  // namespace Scripts
