/*
 * Keeps the vibration switch in memory, loaded at start-up and saved on each set, and plays
 * haptics only while it is on.
 */
#include "core/notifications/vibration_manager.h"

#include "core/events/pub_sub_manager.h"
#include "engine/storage/save_file.h"

namespace Palvanteer {
namespace {

constexpr char kVibrationKey[] = "TMP_V";

struct VibrationState {
  bool canVibrate = true;
};
VibrationState& Self() { return engine::State<VibrationState>(); }

}  // namespace

void VibrationManager::Initialize() { Self().canVibrate = engine::SaveFile::Load(kVibrationKey, true); }

bool VibrationManager::CanVibrate() { return Self().canVibrate; }

void VibrationManager::SetCanVibrate(bool value) {
  Self().canVibrate = value;
  PubSubManager::Publish<VibrationStateChangeEvent>();
  // Reads the switch again: if a listener changed it during the event, that later value is the one
  // stored.
  engine::SaveFile::Save(kVibrationKey, CanVibrate());
}

void VibrationManager::Vibrate(device::HapticType hapticType) {
  if (CanVibrate()) device::Haptics::Play(hapticType);
}

}  // namespace Palvanteer
