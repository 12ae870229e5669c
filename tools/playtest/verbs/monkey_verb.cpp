/*
 * Runs two kinds of random trial and prints their totals as JSON. The monkey verb works in a
 * session that it is handed, while the kill verb gets only the options and leaves the launches to
 * KillRepeatedly.
 */
#include <fmt/core.h>

#include "playtest/monkey/kills.h"
#include "playtest/monkey/monkey.h"
#include "playtest/player/profiles.h"
#include "playtest/verbs/verb.h"

namespace playtest {
namespace {

void LetLoose(Session& session, const Verb::Given& given) {
  const std::uint64_t seed = session.Seed();
  if (given.contains("--rich")) WriteRichProfile(session);
  Monkey monkey(session, seed);
  monkey.Run(CountOf(given, "--frames"));
  if (given.contains("--taps")) {
    // The count is padded to six columns, so 42 is printed after four spaces and the paths line
    // up.
    for (const auto& [path, count] : monkey.Taps()) fmt::print("{:6} {}\n", count, path);
  }
  // The size is the number of entries in Taps(), not the sum of their counts.
  fmt::print("{{\"frames\": {}, \"buttons\": {}}}\n", monkey.Frames(), monkey.Taps().size());
}

void Kill(const SessionOptions& options, const Verb::Given& given) {
  const int kills = CountOf(given, "--count");
  // KillRepeatedly runs while the arguments are evaluated, so this line appears only after the
  // last kill.
  fmt::print("{{\"kills\": {}, \"inCommits\": {}}}\n", kills, KillRepeatedly(options, kills));
}

}  // namespace

Verb MonkeyVerb() {
  using enum Verb::Argument::Kind;
  return {.name = "monkey",
          .help = "Tap, drag, look away and restart at random, and watch for what must never happen",
          .arguments = {{"--frames", "For how long", Required},
                        {"--rich", "First write a saved game with plenty of everything", Flag},
                        {"--taps", "List how often each button was tapped", Flag}},
          .run = LetLoose};
}

Verb KillVerb() {
  return {.name = "kill",
          .help = "Kill a playing and shopping game at random moments, and check each next launch",
          .arguments = {{"--count", "How many times; 1 without it"}},
          .runWithoutSession = Kill};
}

}  // namespace playtest
