#pragma once

#include <memory>
#include <string>

#include "framework/singleton.h"
#include "services/recording/permission_plugin.h"
#include "services/recording/screen_recording_plugin.h"

namespace Brimsel {

/// Records the screen, asks for the permissions that this needs, and remembers the last recording. Without a recorder
/// its controls do nothing.
class ScreenRecordingHelper : public Singleton<ScreenRecordingHelper> {
 public:
  void Init(std::unique_ptr<ScreenRecordingPlugin> recorder, std::unique_ptr<PermissionPlugin> permissions);

  bool OptedInRecording() const;
  void SetOptedInRecording(bool isOptedIn);
  /// Opts out, or else opts in: at once if storage is allowed, otherwise after asking for the permissions.
  void ToggleRecording();
  /// Asks for sound, then for storage, and opts in once both are granted.
  void RequestScreenRecorderPermissions();

  void StartRecording();
  void StopRecording();
  void TryToPauseRecording();
  void TryToResumeRecording();
  void SaveRecording(const std::string& filename);
  void DeleteRecording();

  bool IsRecordingEnabled() const { return screenRecorder != nullptr; }
  bool IsRecording() const { return screenRecorder && screenRecorder->IsRecording(); }
  bool IsDeviceCapableOfScreenRecording() const {
    return screenRecorder && screenRecorder->IsDeviceCapableOfScreenRecording();
  }
  bool IsRecordedFileAvailable() const { return isRecordedFileAvailable; }
  /// Empty again once the recording has been saved.
  const std::string& RecordedVideoFilePath() const { return recordedVideoFilePath; }
  const std::string& CurrentError() const { return currentError; }

 private:
  void Initialize() override;
  PermissionPlugin& Permissions() const { return permissionPlugin ? *permissionPlugin : PermissionPlugin::Instance(); }

  std::unique_ptr<ScreenRecordingPlugin> screenRecorder;
  std::unique_ptr<PermissionPlugin> permissionPlugin;
  bool audioRecordingPermissionRequested = false;
  bool storagePermissionRequested = false;
  /// The recorder cannot tell a pause from a stop.
  bool isPaused = false;
  bool isRecordedFileAvailable = false;
  std::string recordedVideoFilePath;
  std::string currentError;
};

}  // namespace Brimsel
