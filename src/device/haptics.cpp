/*
 * Keeps the hook in engine state, so players and listeners share one object.
 */
#include "device/haptics.h"

#include "engine/scene/state.h"

namespace device {

engine::Hook<HapticType>& Haptics::Played() { return engine::State<engine::Hook<HapticType>>(); }

}  // namespace device
