#include "core/game_state/game_state_manager.h"
#include "engine/storage/save_file.h"
#include "engine/time/clock.h"
#include "playtest/player/player.h"
#include "playtest/player/profiles.h"
#include "playtest/skip_tutorials.h"
#include "playtest/tour/album.h"
#include "screens/tutorials/tutorial_manager.h"
#include "world/locations/location_manager.h"
#include "world/locations/location_preset.h"

namespace playtest {
namespace {

using Scripts::GameState;
using Scripts::GameStateManager;
using Scripts::LocationManager;

/// Long enough for the roulettes to stop.
constexpr float kPanelSeconds = 2.5f;
constexpr int kFightRoom = 4;
constexpr int kBossRoom = 10;
constexpr int kFramesIntoFight = 60;
constexpr double kHoursToRest = 8;

/// Plays until the condition holds or the run is over, and takes a picture of every new panel on the way.
void Play(Session& session, Player& player, Album& album, const std::function<bool()>& isDone) {
  const auto newPanel = [&]() -> const Scripts::UIPanel* {
    const Scripts::UIPanel* panel = player.GetPanels().Open();
    return panel && !album.Has(panel->Owner().Name()) ? panel : nullptr;
  };
  bool hasArrived = false;
  do {
    player.PlayUntil([&] { return newPanel() || (hasArrived = isDone()); });
    // Meanwhile another may open over it, as the account's level does over the results.
    if (newPanel()) session.Wait(kPanelSeconds);
    if (const Scripts::UIPanel* panel = newPanel()) album.Take(panel->Owner().Name(), 0);
  } while (!hasArrived && !Player::IsInMenu());
}

void TakeFight(Session& session, Player& player, Album& album, int room, const std::string& name) {
  int fought = 0;
  Play(session, player, album, [&] {
    const bool isFighting = GameStateManager::CurrentState() == GameState::Game && !player.GetPanels().Open();
    fought = isFighting && LocationManager::CurrentRoomIndex() >= room ? fought + 1 : 0;
    return fought > kFramesIntoFight;
  });
  if (Player::IsInMenu()) throw Failure("the run ended before the picture " + name);
  album.Take(name, 0);
}

void TourLocation(Session& session, Album& album, int location) {
  engine::Clock::Advance(engine::TimeSpan::FromHours(kHoursToRest));
  PreselectLocation(location);
  Player player(session);
  const std::string name = LocationManager::CurrentLocation().LocationName();
  album.Take(name);
  TakeFight(session, player, album, kFightRoom, name + " Fight");
  TakeFight(session, player, album, kBossRoom, name + " Boss");
  session.RunFrames(1);
  session.Tap("Pause Button");
  album.Take("Pause");
  if (location > 1) {
    session.Tap("Pause/Quit");
  } else {
    // The first location is left standing, to be resumed and won.
    session.Tap("Pause/Resume");
    Play(session, player, album, [] { return GameStateManager::CurrentState() == GameState::LevelComplete; });
  }
}

void PlayToTheEnd(Session& session, Album& album, bool dodges) {
  Player player(session, dodges);
  Play(session, player, album, [] { return false; });
  if (Scripts::TutorialManager::Instance().IsInTutorial()) album.Take("Menu Tutorial");
}

}  // namespace

void TourRuns(Session& session, Album& album) {
  session.Start();
  album.Take("First Launch", 1);
  PlayToTheEnd(session, album, false);
  const int locations = int(LocationManager::AllLocations().size());
  session.Quit();

  // Should the first run have been won, a careless beginner is sure to fall in the last location.
  if (!album.Has("Results")) {
    SkipTutorials();
    engine::SaveFile::Save("LULL", locations);
    PreselectLocation(locations);
    PlayToTheEnd(session, album, false);
    session.Quit();
  }

  WriteStrongProfile(session);
  for (int location = locations; location >= 1; --location) {
    TourLocation(session, album, location);
    session.Quit();
  }
  session.Start();
  album.Take("Resume");
  PlayToTheEnd(session, album, true);
  session.Quit();
}

}  // namespace playtest
