#pragma once

#include <string>

namespace engine {

/// Shows the reason on the desktop as well, for a player who started the game without a terminal, and waits for the
/// player to close it. Returns at once where there is no desktop to show it on.
void ShowMessageBox(const std::string& title, const std::string& text);

}  // namespace engine
