/*
 * Fills one album in the given folder by three tours, of monsters, runs and the menu.
 */
#include "playtest/tour/album.h"
#include "playtest/verbs/verb.h"

namespace playtest {

Verb TourVerb() {
  return {.name = "tour",
          .help = "Play through the game and take a picture of every screen and panel",
          .arguments = {{"--out", "The folder for the pictures", Verb::Argument::Kind::Required}},
          .draws = true,
          .run = [](Session& session, const Verb::Given& given) {
            Album album(session, given.at("--out"));
            // The tours share one session, so what one changes in it is there for the next.
            TourMonsters(session, album);
            TourRuns(session, album);
            TourMenu(session, album);
          }};
}

}  // namespace playtest
