#pragma once

#include <set>
#include <string>

#include "playtest/session.h"

namespace playtest {

/// The pictures of a tour: one for each name, numbered in the order in which they were taken.
class Album {
 public:
  Album(Session& session, std::string folder) : session(session), folder(std::move(folder)) {}

  bool Has(const std::string& name) const { return names.contains(name); }
  /// Lets the screen settle for that long first. Does nothing when the album has that picture.
  void Take(const std::string& name, float seconds = 0.6f);

 private:
  Session& session;
  std::string folder;
  std::set<std::string> names;
};

/// Takes one picture of the whole monster list. It uses up the open launch, and leaves the next one open.
void TourMonsters(Session& session, Album& album);
/// Plays the first launch, a lost run, a resumed and won run, and a fight and a boss in each location.
void TourRuns(Session& session, Album& album);
/// Taps its way to every page and panel of the menu.
void TourMenu(Session& session, Album& album);

}  // namespace playtest
