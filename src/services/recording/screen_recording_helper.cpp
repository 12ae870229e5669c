/*
 * Controls screen recording and keeps what is known of the last one. Calls go down to
 * screenRecorder; results come back as events, which the handlers registered in Initialize write
 * into the fields. Opting in is a loop over events: RequestScreenRecorderPermissions asks for one
 * permission, the grant's handler calls it again, and the pass that finds nothing left to ask for
 * stores the choice.
 */
#include "services/recording/screen_recording_helper.h"

#include "engine/storage/preferences.h"
#include "framework/global_context.h"
#include "framework/save/save_keys.h"
#include "services/recording/recording_events.h"
#include "services/recording/recording_receivers.h"

namespace Brimsel {

void ScreenRecordingHelper::Init(std::unique_ptr<ScreenRecordingPlugin> recorder,
                                 std::unique_ptr<PermissionPlugin> permissions) {
  screenRecorder = std::move(recorder);
  permissionPlugin = std::move(permissions);
  // StopRecording and TryToResumeRecording use screenRecorder without a null test when isPaused is
  // set, so a pause must not outlive the recorder it belongs to.
  isPaused = false;
}

bool ScreenRecordingHelper::OptedInRecording() const {
  return engine::Preferences::GetInt(SaveKeys::SCREEN_RECORDING_OPTED_IN_RECORDING) == 1;
}

void ScreenRecordingHelper::SetOptedInRecording(bool isOptedIn) {
  engine::Preferences::SetInt(SaveKeys::SCREEN_RECORDING_OPTED_IN_RECORDING, isOptedIn);
}

void ScreenRecordingHelper::ToggleRecording() {
  if (OptedInRecording()) return SetOptedInRecording(false);
  if (Permissions().IsStoragePermissionAllowed()) return SetOptedInRecording(true);
  RequestScreenRecorderPermissions();
}

void ScreenRecordingHelper::RequestScreenRecorderPermissions() {
  // At most one flag is set per pass. With both permissions missing, the first pass sets audio,
  // the second, after that grant, sets storage, and the third clears both and opts in.
  audioRecordingPermissionRequested = !Permissions().IsAudioRecordingPermissionAllowed();
  storagePermissionRequested = !audioRecordingPermissionRequested && !Permissions().IsStoragePermissionAllowed();
  if (audioRecordingPermissionRequested) return Permissions().MakeAudioRecordingPermissionRequest();
  if (storagePermissionRequested) return Permissions().MakeStoragePermissionRequest();
  SetOptedInRecording(true);
}

void ScreenRecordingHelper::StartRecording() {
  if (!screenRecorder || IsRecording()) return;
  isPaused = false;
  screenRecorder->StartRecording();
}

void ScreenRecordingHelper::StopRecording() {
  // A paused recorder reports that it is not recording, so isPaused lets the stop through, and
  // exchange clears it in the same step. With no recorder both tests are false.
  if (std::exchange(isPaused, false) || IsRecording()) screenRecorder->StopRecording();
}

void ScreenRecordingHelper::TryToPauseRecording() {
  if (!IsRecording()) return;
  isPaused = true;
  screenRecorder->PauseRecording();
}

void ScreenRecordingHelper::TryToResumeRecording() {
  if (std::exchange(isPaused, false) || IsRecording()) screenRecorder->ResumeRecording();
}

void ScreenRecordingHelper::SaveRecording(const std::string& filename) {
  if (screenRecorder) screenRecorder->SaveRecording(filename);
}

void ScreenRecordingHelper::DeleteRecording() {
  if (!screenRecorder) return;
  screenRecorder->DeleteRecording();
  isRecordedFileAvailable = false;
}

void ScreenRecordingHelper::Initialize() {
  engine::Object& anchor = GlobalContext::Root().ReceiverAnchor();
  anchor.Add<ScreenRecorderReceiver>();
  anchor.Add<PermissionReceiver>();

  EventCenter::RegisterEvent<OnScreenRecordingVideoAvailableEvent>([this](const auto& event) {
    isRecordedFileAvailable = true;
    recordedVideoFilePath = event.videoFilePath;
  });
  EventCenter::RegisterEvent<OnScreenRecordingVideoSavedEvent>([this](const auto&) { recordedVideoFilePath.clear(); });
  EventCenter::RegisterEvent<OnScreenRecordingErrorEvent>([this](const auto& event) { currentError = event.error; });
  EventCenter::RegisterEvent<OnAudioRecordingPermissionGrantedEvent>([this] {
    // A grant that was not requested here is ignored, so it cannot opt the player in.
    if (audioRecordingPermissionRequested) RequestScreenRecorderPermissions();
  });
  EventCenter::RegisterEvent<OnStoragePermissionGrantedEvent>([this] {
    if (storagePermissionRequested) RequestScreenRecorderPermissions();
  });
}

}  // namespace Brimsel
