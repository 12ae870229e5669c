/*
 * Plays whole automated runs in sessions that save to a temporary folder, once from an empty
 * profile and otherwise from a strong one. Each strong run gets its own folder and session, so
 * only the seed differs between the reports that are compared.
 */
#include "playtest/player/player.h"

#include <gtest/gtest.h>

#include "playtest/player/profiles.h"
#include "support/temporary_folder.h"
#include "world/locations/location_manager.h"

namespace playtest {
namespace {

using Scripts::LocationManager;

RunReport PlayStrong(std::uint64_t seed) {
  const testing::TemporaryFolder folder;
  Session session({.dataFolder = folder.Path(), .seed = seed, .draws = false});
  WriteStrongProfile(session);
  return Player(session).PlayRun();
}

TEST(PlayerLongRun, PassesTheTutorialFromAnEmptyFolderAndStartsAnotherRun) {
  const testing::TemporaryFolder folder;
  Session session({.dataFolder = folder.Path(), .draws = false});
  Player player(session);
  player.PlayRun();
  EXPECT_TRUE(LocationManager::IsTutorialPassed());
  // The second run uses the same session, so it builds on the progress of the first.
  EXPECT_GT(player.PlayRun().room, 1);
  session.CheckNoErrors();
}

TEST(PlayerLongRun, ClearsTheFirstLocationWhenStrongAndOneSeedGivesOneGame) {
  const RunReport run = PlayStrong(1);
  EXPECT_TRUE(run.cleared);
  EXPECT_EQ(run.room, LocationManager::kLastRoom);
  EXPECT_EQ(run.errors, 0);
  EXPECT_EQ(PlayStrong(1).ToJson(), run.ToJson());
  EXPECT_NE(PlayStrong(2).checksum, run.checksum);
}

}  // namespace
}  // namespace playtest
