/*
 * Passes each recording call on to the one ScreenRecordingHelper and, in Initialize, gives that
 * helper its device recorder and permissions. It keeps no recording state of its own. Calling the
 * helper directly does not run that step.
 */
#pragma once

#include "services/recording/screen_recording_helper.h"

namespace Brimsel {

/// The game's way to `ScreenRecordingHelper`: its first use installs the device's recorder and permissions.
class ScreenRecordingBridge : public Singleton<ScreenRecordingBridge> {
 public:
  bool OptedInRecording() const { return Helper().OptedInRecording(); }
  bool IsRecordedFileAvailable() const { return Helper().IsRecordedFileAvailable(); }
  // Refers to the helper's own string, which the next available or saved recording changes; copy
  // it to keep it.
  const std::string& RecordedVideoFilePath() const { return Helper().RecordedVideoFilePath(); }
  bool IsDeviceCapableOfScreenRecording() const { return Helper().IsDeviceCapableOfScreenRecording(); }
  bool IsRecording() const { return Helper().IsRecording(); }

  void ToggleRecording() { Helper().ToggleRecording(); }
  void StartRecording() { Helper().StartRecording(); }
  void StopRecording() { Helper().StopRecording(); }
  void TryToPauseRecording() { Helper().TryToPauseRecording(); }
  void TryToResumeRecording() { Helper().TryToResumeRecording(); }
  void SaveRecording(const std::string& filename) { Helper().SaveRecording(filename); }
  void DeleteRecording() { Helper().DeleteRecording(); }

 private:
  static ScreenRecordingHelper& Helper() { return ScreenRecordingHelper::Instance(); }

  void Initialize() override {
    Helper().Init(std::make_unique<NativeScreenRecordingPlugin>(), std::make_unique<NativePermissionPlugin>());
  }
};

}  // namespace Brimsel
