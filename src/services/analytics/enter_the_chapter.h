#pragma once

namespace Scripts {

/// The player has started a run from the world screen.
struct EnterTheChapter {};

}  // namespace Scripts
