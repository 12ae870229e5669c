/*
 * Implements two recorders behind one interface. The base merely logs and flips isRecording, and
 * its StopRecording posts a made-up result so that listeners run as after a real recording. The
 * native one looks up the device recorder on each call, and its controls do nothing when there is
 * none. Its StopRecording posts no event itself, as the device's results reach the game through
 * ScreenRecorderReceiver.
 */
#include "services/recording/screen_recording_plugin.h"

#include "device/screen_recorder.h"
#include "services/find_plugin.h"
#include "services/recording/recording_events.h"

namespace Brimsel {
namespace {

device::ScreenRecorder* Recorder(const std::string& operation) {
  return FindPlugin<device::ScreenRecorder>(operation + ": Plugin=null");
}

}  // namespace

void ScreenRecordingPlugin::StopRecording() {
  BrDebug::Log("Stop Recording");
  // Cleared before the event goes out, so that a listener asking IsRecording gets false.
  isRecording = false;
  EventCenter::PostEvent(OnScreenRecordingVideoAvailableEvent{.videoFilePath = "test.mp4"});
}

void ScreenRecordingPlugin::PauseRecording() {
  BrDebug::Log("Pause Recording");
  isRecording = false;
}

void ScreenRecordingPlugin::ResumeRecording() {
  BrDebug::Log("Resume Recording");
  isRecording = true;
}

void ScreenRecordingPlugin::SaveRecording(const std::string& filename) {
  BrDebug::Log("Save Recording: filename=" + filename);
}

void ScreenRecordingPlugin::DeleteRecording() { BrDebug::Log("Delete Recording"); }

void NativeScreenRecordingPlugin::StartRecording() {
  if (auto* recorder = Recorder("StartRecording")) recorder->StartRecording();
}

void NativeScreenRecordingPlugin::StopRecording() {
  if (auto* recorder = Recorder("StopRecording")) recorder->StopRecording();
}

void NativeScreenRecordingPlugin::PauseRecording() {
  if (auto* recorder = Recorder("PauseRecording")) recorder->PauseRecording();
}

void NativeScreenRecordingPlugin::ResumeRecording() {
  if (auto* recorder = Recorder("ResumeRecording")) recorder->ResumeRecording();
}

void NativeScreenRecordingPlugin::SaveRecording(const std::string& filename) {
  if (auto* recorder = Recorder("SaveRecording")) recorder->SaveRecording(filename);
}

void NativeScreenRecordingPlugin::DeleteRecording() {
  if (auto* recorder = Recorder("DeleteRecording")) recorder->DeleteCurrentVideo();
}

bool NativeScreenRecordingPlugin::IsDeviceCapableOfScreenRecording() const {
  const auto* recorder = Recorder("IsDeviceCapableOfScreenRecording");
  // Without a device recorder this answers yes, like the base.
  return !recorder || recorder->IsDeviceCapableOfRecordingVideo();
}

bool NativeScreenRecordingPlugin::IsRecording() const {
  const auto* recorder = Recorder("IsRecording");
  // The fallback flag is false here, because the native methods never call the base ones that set
  // it.
  return recorder ? recorder->IsRecording() : ScreenRecordingPlugin::IsRecording();
}

}  // namespace Brimsel
