#pragma once

#include "playtest/player/profiles.h"
#include "playtest/session.h"
#include "support/temporary_folder.h"

namespace bench {

/// The saved game of someone who has everything open and wins every run, with its next launch ready to start.
struct Veteran {
  Veteran() { playtest::WriteStrongProfile(session); }

  testing::TemporaryFolder folder;
  playtest::Session session{{.dataFolder = folder.Path()}};
};

}  // namespace bench
