/*
 * Plays the runs of a campaign one after another and prints each report as a line of JSON, until
 * the campaign is won or the limit on runs is reached.
 */
#include <fmt/core.h>

#include "playtest/campaign/campaign.h"
#include "playtest/verbs/verb.h"

namespace playtest {
namespace {

constexpr int kMostRuns = 100;

void PlayCampaign(Session& session, const Verb::Given& given) {
  Campaign campaign(session);
  if (given.contains("--fights")) {
    // The parameter is generic, so one lambda can serve both events; a report needs only a
    // ToJson().
    const auto print = [](const auto& report) { fmt::print("{}\n", report.ToJson()); };
    campaign.runBegins.Add(print);
    campaign.fightWon.Add(print);
  }
  for (int run = 0; !campaign.IsWon(); ++run) {
    // IsWon() is asked first, so a win in run 100 still succeeds, and only the need for a 101st
    // run fails.
    if (run == kMostRuns) throw Failure(fmt::format("the last location still stands after {} runs", kMostRuns));
    fmt::print("{}\n", campaign.PlayNextRun().ToJson());
    std::fflush(stdout);
  }
}

}  // namespace

Verb CampaignVerb() {
  return {.name = "campaign",
          .help = "Play and improve an account until every location is cleared, and print a line for each run",
          .arguments = {{"--fights", "Print the power before each run and a line for each fight that is won, too",
                         Verb::Argument::Kind::Flag}},
          .run = PlayCampaign};
}

}  // namespace playtest
