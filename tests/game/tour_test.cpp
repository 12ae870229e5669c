/*
 * Plays the monster, run and menu tours in one session without drawing, then expects no errors and
 * five named panels in the album that the tours share.
 */
#include <gtest/gtest.h>

#include "playtest/tour/album.h"
#include "support/temporary_folder.h"

namespace playtest {
namespace {

TEST(TourLongRun, ReachesEveryPanelWithoutAnError) {
  const testing::TemporaryFolder folder;
  Session session({.dataFolder = folder.Path(), .draws = false});
  Album album(session, folder.Path());
  TourMonsters(session, album);
  TourRuns(session, album);
  TourMenu(session, album);
  session.CheckNoErrors();
  for (const char* name : {"Level Up Choice", "Angel Offer", "Revive", "Results", "Victory"}) {
    EXPECT_TRUE(album.Has(name)) << name;
  }
}

}  // namespace
}  // namespace playtest
