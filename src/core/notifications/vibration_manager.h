#pragma once

#include "device/haptics.h"

namespace Palvanteer {

/// The vibration switch was set.
struct VibrationStateChangeEvent {};

/// The player's stored vibration switch, and haptics that obey it.
class VibrationManager {
 public:
  static void Initialize();

  static bool CanVibrate();
  static void SetCanVibrate(bool value);
  static void Vibrate(device::HapticType hapticType);
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::VibrationManager;
using Palvanteer::VibrationStateChangeEvent;
}  // namespace Scripts
