/*
 * Follows a fixed route through the menu and takes a picture at each stop. One launch is spent on
 * writing savings into the saved game, the next is tapped through stop by stop, and a last one, as
 * a development build, shows the debug settings. The stops form a single path: each begins on the
 * screen where the one before it ended.
 */
#include <vector>

#include "core/currency/game_currency_manager.h"
#include "core/currency/premium_currency_manager.h"
#include "engine/storage/save_file.h"
#include "engine/time/clock.h"
#include "playtest/player/player.h"
#include "playtest/player/profiles.h"
#include "playtest/tour/album.h"
#include "progression/inventory/inventory_manager.h"

namespace playtest {
namespace {

using Scripts::InventoryManager;

constexpr float kCoins = 4850;
constexpr float kGems = 5000;
constexpr int kScrolls = 40;
// Hours that pass between the launch that writes the savings and the one that is toured.
constexpr double kHoursAway = 30;

/// Some taps, and the picture of where they lead.
struct Stop {
  // Also the album's key: if the album has this name already, the taps are still made but no new
  // picture is taken.
  const char* name;
  std::vector<const char*> taps;
  // Waited after the last tap, before the picture; stops such as the chest results ask for longer.
  float seconds = 0.6f;
};

// The first taps of a stop often close what the previous one opened, as `Energy` closes `Offline
// Earnings`. Moving or removing a stop therefore means mending the taps of the next. `World` has
// none and is pictured as the menu stands.
std::vector<Stop> Route() {
  return {
      {"World", {}},
      {"Challenges", {"World/Challenge"}},
      {"Gem Shower", {"Challenges/Claim"}, 1},
      {"Locations", {"Challenges/Close", "World/Location"}},
      {"Hard Mode", {"Locations/Back", "World/Normal"}},
      {"Offline Earnings", {"World/Hard", "World/Earnings"}},
      {"Energy", {"Offline Earnings/Close", "Top Bar/Energy"}},
      {"Video", {"Energy/Video/Buy"}, 1},
      {"Settings", {"Video/Collect", "Settings Button"}},
      {"Questions", {"Questions Button"}},
      {"Question Category", {"Questions/Fighting"}},
      {"Answer", {"Question 1"}},
      {"Support", {"Answer 1/Close", "Support Button"}},
      {"Events", {"Support/Close", "Settings/Close", "Events Tab"}},
      {"Talents", {"Talents Tab"}},
      {"Talent Info", {"Cards/Luck"}},
      {"Shop", {"Shop Tab"}},
      {"Chest Result", {"Star Chest/Buy"}, 2.5f},
      {"Epic Chest Result", {"Chest Result/Done", "Epic Chest/Buy"}, 3},
      {"Get Coins", {"Epic Chest Result/Done", "Coins 1/Buy"}},
      {"Shop Gems", {"Get Coins/Close", "Top Bar/Gems"}},
      {"Store", {"Gems 2/Buy"}},
      {"Equipment", {"Store/Cancel", "Equipment Tab"}},
      {"Item Overview", {"Items/Bag Cell"}},
      {"Dismantle", {"Item Overview/Dismantle"}},
      {"Material", {"Dialogs/Dismantle/Close", "Item Overview/Close", "Materials/Bag Cell"}},
      {"Fuse Unpicked", {"Material/Close", "Open Fuse"}},
      {"Fuse", {"Fuse Cell#1", "Fuse Cell#2", "Fuse Cell#3"}},
      {"After Fuse", {"Fuse/Confirm"}, 1.5f},
      {"Hero List", {"After Fuse/Continue", "Fuse/Back", "Characters/Heroes"}},
      {"Hero Upgrade", {"Hero List/Upgrade"}},
      {"Not Enough Coins", {"Hero Upgrade/Close", "Blade Dancer Entry", "Hero List/Buy"}},
  };
}

/// What a few weeks of play would have left, beside what the tour's own runs have.
void WriteSavings(Session& session) {
  // Stored while the launch is open but not started, so the value is in place before the game
  // runs.
  engine::SaveFile::Save("TPP_Luck", 2);
  session.Start();
  // Sets the amounts instead of adding to them, so the totals do not depend on what earlier runs
  // earned.
  Scripts::GameCurrencyManager::SetCurrencyAmount(kCoins);
  Scripts::PremiumCurrencyManager::SetPremiumCurrencyAmount(kGems);
  InventoryManager::SetScrollCount(kScrolls, kScrolls);
  // Exactly enough equal items for one fusion, which the route carries out at `After Fuse`.
  for (int i = 0; i < InventoryManager::kItemsInFusion; ++i) {
    InventoryManager::AddItemToInventory(
        InventoryManager::GetWeaponSettings("Moon Sabre", Scripts::ItemRarityType::Rare, 0));
  }
  session.Quit();
  // Comes after the quit, so the time passes between two launches, as it does for a player who was
  // away.
  engine::Clock::Advance(engine::TimeSpan::FromHours(kHoursAway));
}

}  // namespace

void TourMenu(Session& session, Album& album) {
  WriteSavings(session);
  // Panels that are already open would cover the first picture and the buttons that the route
  // taps.
  Player(session).CloseAllPanels();
  for (const Stop& stop : Route()) {
    for (const char* path : stop.taps) session.TapWhenFree(path);
    album.Take(stop.name, stop.seconds);
  }

  // Has to come last: the session stays a development build in its later launches, and the route
  // above is meant to show the ordinary menu.
  session.QuitToDevelopmentBuild();
  Player(session).CloseAllPanels();
  session.Tap("Debug Buttons/Tuning");
  album.Take("Debug Settings", 0.6f);
}

}  // namespace playtest
