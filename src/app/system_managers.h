#pragma once

namespace Scripts {

/// The start-up hook that starts every static manager of the game.
void StartSystemManagers();

}  // namespace Scripts
