#pragma once

#include <string>

#include "playtest/session.h"

namespace playtest {

/// Plays the lines of a script file, which docs/playtest.md describes. A `Failure` names the file and the line.
void RunScript(Session& session, const std::string& path);

}  // namespace playtest
