#pragma once

#include "engine/scene/hook.h"

namespace device {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// The vibration motor. A desktop has none, so a haptic only reaches whoever listens.
class Haptics {
 public:
  static void Play(HapticType type) { Played()(type); }
  static engine::Hook<HapticType>& Played();
};

}  // namespace device
