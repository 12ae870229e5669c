/*
 * Plays the game through its own screens, one run for each call of PlayNextRun. Between runs it
 * collects rewards first and spends them afterwards, tapping through the session while it asks the
 * game's managers what is affordable. The session outlives a rest, but the player does not: Rest
 * drops it, and the next run makes a new one.
 */
#include "playtest/campaign/campaign.h"

#include <fmt/core.h>

#include "core/currency/game_currency_manager.h"
#include "core/currency/premium_currency_manager.h"
#include "engine/time/clock.h"
#include "playtest/campaign/outfitter.h"
#include "progression/account/game_level_manager.h"
#include "progression/energy/game_energy_manager.h"
#include "progression/heroes/hero_leveling_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/talents/talents_manager.h"
#include "screens/shop/global_shop_manager.h"
#include "screens/shop/shop_settings.h"
#include "world/locations/location_manager.h"

namespace playtest {
namespace {

using Scripts::GameEnergyManager;
using Scripts::GlobalShopManager;
using Scripts::HeroLevelingManager;
using Scripts::InventoryManager;
using Scripts::LocationManager;
using Scripts::TalentsManager;
using Scripts::TimedChest;

constexpr double kHoursToRest = 8;
constexpr float kLongestVideo = 60;
/// For a page to slide in.
constexpr float kPageSeconds = 0.5f;

bool CanBuyTalent() {
  // The current level is raised by one before it is compared, as in Power::Now, so a level of 4
  // meets a requirement of 5.
  return Scripts::GameLevelManager::CurrentGameLevel() + 1 >= TalentsManager::EnableTalentGameLevel() &&
         TalentsManager::CheckUpgradeGameLevel() &&
         TalentsManager::TalentUpgradePrice() <= Scripts::GameCurrencyManager::CurrencyAmount();
}

/// Gems are saved for the better chest.
bool WantsToBuy(TimedChest chest) {
  const float gems = Scripts::PremiumCurrencyManager::PremiumCurrencyAmount();
  // A key is spent on either chest, while gems go to the weekly one alone, and not before they
  // cover its price.
  return GlobalShopManager::Keys(chest) > 0 ||
         (chest == TimedChest::Weekly && gems >= GlobalShopManager::ChestsSettings().priceChest2);
}

}  // namespace

Power Power::Now() {
  return {.accountLevel = Scripts::GameLevelManager::CurrentGameLevel() + 1,
          .attack = HeroLevelingManager::HeroDamage() + InventoryManager::GetAllEquippedItemAttack(),
          .health = HeroLevelingManager::HeroHitPoints() + InventoryManager::GetAllEquippedItemHealth()};
}

std::string Power::ToJson() const {
  return fmt::format(R"({{"accountLevel": {}, "attack": {:.0f}, "health": {:.0f}}})", accountLevel, attack, health);
}

RunReport Campaign::PlayNextRun() {
  // Comes before the player is made, because Rest leaves none behind. The new player's fightWon is
  // then hooked up again, as the old hook went with the old player.
  if (player && GameEnergyManager::EnergyCount() < GameEnergyManager::kRunCost) Rest();
  if (!player) player.emplace(session).fightWon.Add([this](const RoomReport& fight) { fightWon(fight); });
  if (Player::IsInMenu()) player->CloseAllPanels();
  if (Player::IsInMenu()) VisitMenus();

  runBegins(Power::Now());
  const RunReport run = player->PlayRun();
  // Locations count from one here: with 10 of them, the run that wins is a cleared one in location
  // 10.
  isWon = run.cleared && run.location == std::ssize(LocationManager::AllLocations());
  return run;
}

void Campaign::Rest() {
  player.reset();
  session.Quit();
  // The clock moves on after the quit, so the hours pass while the game is closed.
  engine::Clock::Advance(engine::TimeSpan::FromHours(kHoursToRest));
}

void Campaign::VisitMenus() {
  CollectRewards();
  RaiseTalents();
  OpenChests();

  session.TapWhenFree("Equipment Tab");
  session.Wait(kPageSeconds);
  // Fusing comes first so that its results can be worn, and upgrades come after the choice of
  // items so that they go into what stays on. The hero draws on the coins before the equipment
  // does.
  Outfitter outfitter(session);
  outfitter.FuseAll();
  outfitter.WearTheBest();
  outfitter.RaiseHero();
  outfitter.UpgradeWorn();
  session.TapWhenFree("World Tab");
}

void Campaign::CollectRewards() {
  // The page is opened only when something can be claimed, and claiming goes on until the manager
  // reports nothing more.
  if (LocationManager::CheckIfCanGetReward()) {
    session.TapWhenFree("World/Challenge");
    while (LocationManager::CheckIfCanGetReward()) session.TapWhenFree("Challenges/Claim");
    player->CloseAllPanels();
  }
  if (!Driver::CanTap("World/Earnings")) return;
  session.Tap("World/Earnings");
  session.Wait(kPageSeconds);
  // The panel may open with nothing to collect, in which case it is just closed again.
  if (Driver::IsShown("Offline Earnings/Collect")) session.TapWhenFree("Offline Earnings/Collect");
  player->CloseAllPanels();
}

void Campaign::RaiseTalents() {
  if (!CanBuyTalent()) return;
  session.TapWhenFree("Talents Tab");
  while (CanBuyTalent()) {
    // The level is noted before the tap and must pass that mark before the loop asks again;
    // otherwise the next check would still see the old level.
    const int bought = TalentsManager::CurrentTalentTreeLevel();
    session.TapWhenFree("Tree/Upgrade");
    session.WaitUntil([&] { return TalentsManager::CurrentTalentTreeLevel() > bought; }, "the roulette to stop");
  }
}

void Campaign::OpenChests() {
  session.TapWhenFree("Shop Tab");
  session.Wait(kPageSeconds);
  for (const TimedChest chest : Scripts::kTimedChests) {
    const std::string card = chest == TimedChest::Daily ? "Oak Chest" : "Star Chest";
    // The free opening is taken whenever it is offered, before keys or gems. Both conditions are
    // asked anew after each chest, since each opening changes them.
    while (Driver::IsShown(card + "/Free") || WantsToBuy(chest)) {
      session.TapWhenFree(card + (Driver::IsShown(card + "/Free") ? "/Free" : "/Buy"));
      // A video may come before the result, so either one ends the wait, and the video is
      // collected first if it is there.
      session.WaitUntil([] { return Driver::IsShown("Chest Result") || Driver::IsShown("Video/Collect"); },
                        "the chest to open", kLongestVideo);
      if (Driver::IsShown("Video/Collect")) session.TapWhenFree("Video/Collect");
      session.TapWhenFree("Chest Result/Done");
    }
  }
}

}  // namespace playtest
