#pragma once

#include <array>

#include "engine/time/date_time.h"

namespace Scripts {

/// Asks the open panel to bring the earnings up to date.
struct UpdateOfflineEarningPanelEvent {};

/// The coins and materials that the Luck talent gathers between two collections, whether or not the game is running.
/// All of it is kept in storage.
class OfflineEarnings {
 public:
  static constexpr int kLongestHours = 72;
  /// Coins, ranged scrolls, melee scrolls and crystals.
  using Counts = std::array<int, 4>;

  /// Starts the clock, unless it is running.
  static void Begin();
  /// Since the last collection; nothing before the clock was started.
  static engine::TimeSpan Elapsed();
  /// Until the earnings may be collected; 0 or less once they may.
  static int SecondsToWait();
  static bool IsReady() { return SecondsToWait() <= 0; }

  /// Adds what has been earned since the last call, at the talent's present rate, and answers all that is waiting.
  static Counts Accrue();
  /// Hands over what has accrued, and starts again.
  static void Collect();
};

}  // namespace Scripts
