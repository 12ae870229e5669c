/*
 * Plays a number of runs and prints a report of each as JSON. The profile and the weapon are set
 * up once; then each pass of the loop builds a Player, plays one run and quits the session. When
 * too little energy is left for another run, the clock is moved on before the next pass.
 */
#include <fmt/core.h>

#include "engine/storage/save_file.h"
#include "engine/time/clock.h"
#include "playtest/player/player.h"
#include "playtest/player/profiles.h"
#include "playtest/verbs/verb.h"
#include "progression/energy/game_energy_manager.h"
#include "world/locations/game_difficulty_manager.h"

namespace playtest {
namespace {

using Scripts::GameEnergyManager;

constexpr double kHoursToRest = 8;

void Play(Session& session, const Verb::Given& given) {
  const std::string profile = given.contains("--profile") ? given.at("--profile") : "fresh";
  // Checked before anything is written, so a mistyped name leaves the saved game alone.
  if (profile != "fresh" && profile != "strong") throw Failure("there is no profile '" + profile + "'");
  if (profile == "strong") WriteStrongProfile(session);
  // Comes after the profile, so that the swap is made in the saved game that will be played.
  if (given.contains("--weapon")) SwapRangedWeapon(session, given.at("--weapon"));

  // A launch for each run, so that the selection, which a cleared location moves on, is made again.
  for (int run = CountOf(given, "--runs"); run > 0; --run) {
    // Without this test, CountOf would return 1 for a missing option and select the first location
    // instead of keeping the selected one.
    if (given.contains("--location")) PreselectLocation(CountOf(given, "--location"));
    Player player(session, !given.contains("--no-dodging"));
    if (given.contains("--hard")) player.SelectHardMode();
    if (given.contains("--fights"))
      player.fightWon.Add([](const RoomReport& fight) { fmt::print("{}\n", fight.ToJson()); });
    fmt::print("{}\n", player.PlayRun().ToJson());

    // Read while the launch is still open. Energy equal to kRunCost still pays for a run, so only
    // less than that counts as tired.
    const bool isTired = GameEnergyManager::EnergyCount() < GameEnergyManager::kRunCost;
    session.Quit();
    if (isTired) engine::Clock::Advance(engine::TimeSpan::FromHours(kHoursToRest));
  }
}

}  // namespace

Verb PlayVerb() {
  using enum Verb::Argument::Kind;
  return {.name = "play",
          .help = "Play runs with fair skill, and print a line for each",
          .arguments = {{"--runs", "How many; 1 without it"},
                        {"--location", "Counted from 1; without it, the one that is selected"},
                        {"--hard", "In hard mode", Flag},
                        {"--profile", "fresh plays the saved game as it is; strong first writes a far advanced one"},
                        {"--weapon", "A ranged weapon by name, in place of the one worn and as good as it"},
                        {"--no-dodging", "Move only to get a shot and to reach the door", Flag},
                        {"--fights", "Print a line for each fight that is won, too", Flag}},
          .run = Play};
}

}  // namespace playtest
