/*
 * Keeps one number for each permission in the preferences and derives the answers from it.
 * `Request` is the shared path for both permissions: it grants at once, stays silent or asks,
 * according to that number. `OpenAppInfo` can delete the numbers, grants included, which starts
 * the count again.
 */
#include "device/permissions.h"

#include "device/plugins.h"
#include "device/screens/dialog.h"
#include "engine/storage/preferences.h"

namespace device {
namespace {

using engine::Preferences;

struct Permission {
  /// Holds `kGranted`, or the number of refusals.
  const char* key;
  const char* question;
  const char* grantedMessage;
};

constexpr int kGranted = -1;
constexpr int kLastRefusal = 2;
constexpr Permission kStorage{"Device_STORAGE_PERMISSION", "Allow the game to keep recordings on this device?",
                              "OnStoragePermissionGranted"};
constexpr Permission kAudio{"Device_AUDIO_PERMISSION", "Allow the game to record sound?",
                            "OnAudioRecordingPermissionGranted"};

// -1 is granted, 0 is not answered yet, 1 is refused once, and from 2 on it is refused for good.
// The code relies on a missing key reading as 0.
int StateOf(const Permission& permission) { return Preferences::GetInt(permission.key); }

void Request(const Permission& permission) {
  const auto grant = [permission] {
    Preferences::SetInt(permission.key, kGranted);
    Plugins::SendMessage(permission.grantedMessage);
  };
  const auto refuse = [permission] { Preferences::SetInt(permission.key, StateOf(permission) + 1); };
  // A permission already granted sends its message again without a dialog, so a caller that waits
  // for it can go on.
  if (StateOf(permission) == kGranted) return grant();
  if (StateOf(permission) >= kLastRefusal) return;
  Dialog::Show("Alert", {"Permission", permission.question, "Allow", "Deny"}, grant, refuse);
}

}  // namespace

bool Permissions::IsStoragePermissionAllowed() const { return StateOf(kStorage) == kGranted; }

bool Permissions::IsStoragePermissionPermanentlyDenied() const { return StateOf(kStorage) >= kLastRefusal; }

bool Permissions::ShouldShowRequestStoragePermissionRationale() const {
  // True after exactly one refusal: a grant is -1 and fails the first test, and a second refusal
  // fails the other.
  return StateOf(kStorage) > 0 && !IsStoragePermissionPermanentlyDenied();
}

void Permissions::MakeStoragePermissionRequest() { Request(kStorage); }

bool Permissions::IsAudioRecordingPermissionAllowed() const { return StateOf(kAudio) == kGranted; }

void Permissions::MakeAudioRecordingPermissionRequest() { Request(kAudio); }

void Permissions::OpenAppInfo() {
  const auto reset = [] {
    for (const Permission& permission : {kStorage, kAudio}) Preferences::DeleteKey(permission.key);
  };
  Dialog::Show("Alert", {"Permissions", "Forget every answer, so that the game may ask again?", "Forget", "Cancel"},
               reset, {});
}

}  // namespace device
