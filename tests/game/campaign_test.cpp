/*
 * Plays whole runs through a Session and a Player or Campaign, without drawing, and checks how
 * they end. One suite clears single locations with a strong profile; the other lets a new account
 * play until it leaves the first location. Each test keeps its data in a temporary folder,
 * declared before the session so that it is destroyed after it.
 */
#include "playtest/campaign/campaign.h"

#include <gtest/gtest.h>

#include "playtest/player/profiles.h"
#include "support/temporary_folder.h"

namespace playtest {
namespace {

struct Climb {
  int location;
  bool isHard;
};

class EveryLocation : public testing::TestWithParam<Climb> {};

TEST_P(EveryLocation, IsClearedByTheStrongProfileWithoutAnError) {
  const testing::TemporaryFolder folder;
  Session session({.dataFolder = folder.Path(), .draws = false});
  WriteStrongProfile(session);
  PreselectLocation(GetParam().location);
  Player player(session);
  if (GetParam().isHard) player.SelectHardMode();

  const RunReport run = player.PlayRun();
  EXPECT_EQ(run.location, GetParam().location);
  EXPECT_TRUE(run.cleared) << run.ToJson();
  session.CheckNoErrors();
}

// The location alone names the test, so a location may be listed just once; a second Climb for 1
// would repeat a name.
INSTANTIATE_TEST_SUITE_P(LongRun, EveryLocation,
                         testing::Values(Climb{1, true}, Climb{2, false}, Climb{3, false}, Climb{4, false}),
                         [](const auto& info) { return std::to_string(info.param.location); });

TEST(CampaignLongRun, ANewAccountGrowsStrongerAndClearsTheFirstLocation) {
  // Twice what is aimed at, so that only a broken economy or a stall in the menus fails, and never bad luck.
  constexpr int kMostRuns = 20;
  const testing::TemporaryFolder folder;
  Session session({.dataFolder = folder.Path(), .draws = false});
  Campaign campaign(session);
  std::vector<Power> powers;
  // Power is noted as a run begins, so the last entry is that of the first run beyond location 1,
  // and size also counts the runs.
  campaign.runBegins.Add([&](const Power& power) { powers.push_back(power); });

  while (campaign.PlayNextRun().location == 1) ASSERT_LE(std::ssize(powers), kMostRuns);
  EXPECT_GT(powers.back().attack, powers.front().attack);
  EXPECT_GT(powers.back().health, powers.front().health);
  session.CheckNoErrors();
}

}  // namespace
}  // namespace playtest
