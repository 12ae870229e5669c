#pragma once

namespace Scripts {

enum class DifficultyType { NormalMode, HardMode };

/// The player's difficulty for a world, which is a location's index.
struct DifficultyEvent {
  DifficultyType type = DifficultyType::NormalMode;
  int WorldIndex = 0;
};

}  // namespace Scripts
