#pragma once

#include "core/offline/offline_events.h"

namespace Palvanteer {

/// Measures how long the player was away.
class OfflineManager {
 public:
  static void Initialize();

  /// The last absence in seconds; negative when the clock was set back.
  static float OfflineTime();
  /// The last absence as a share of the longest that counts, in 0..1.
  static float OfflineTimeRate();
  static bool IsOfflineThresholdPassed();

  /// Measures from the moment of the last departure, which stays stored until `ResetLastTimeOnline`.
  static void CheckOfflineThreshold();
  static void OnGoToOffline();
  static void ResetLastTimeOnline();
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::OfflineManager;
}  // namespace Scripts
