#pragma once

namespace Scripts {

/// The two chests that open for a key, for gems, or once in their period for a video.
enum class TimedChest { Daily, Weekly };

inline constexpr TimedChest kTimedChests[] = {TimedChest::Daily, TimedChest::Weekly};

}  // namespace Scripts
