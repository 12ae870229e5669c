#pragma once

#include "playtest/session.h"

namespace playtest {

/// So many times: lets a `Monkey` loose in a process of its own, kills that at a random moment, and launches the game
/// on what is left. Fails unless the launch works, and the player owns exactly what they did at the end of some frame.
/// Answers how many of the kills cut a commit short. No session may be open.
int KillRepeatedly(SessionOptions options, int kills);

}  // namespace playtest
