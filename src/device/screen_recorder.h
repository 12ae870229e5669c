#pragma once

#include <string>

#include "engine/scene/component.h"

namespace device {

/// Records the screen twice a second, for at most a minute. A recording is a file of PNG pictures, one after another,
/// in the folder "recordings"; what happens to it is reported in messages to the receiver.
class ScreenRecorder {
 public:
  static constexpr std::string_view PLUGIN_NAME = "com.brimsel.quenlith.screenrecording.ScreenRecordingEngineInterface";

  void StartRecording();
  void StopRecording();
  void PauseRecording() { isPaused = true; }
  void ResumeRecording() { isPaused = false; }
  /// Keeps the last recording under that name.
  void SaveRecording(const std::string& filename);
  void DeleteCurrentVideo();

  bool IsDeviceCapableOfRecordingVideo() const { return true; }
  /// False while paused.
  bool IsRecording() const { return host && !isPaused; }

 private:
  engine::Routine Record();

  /// Runs the routine from start to stop.
  engine::Ref<engine::Object> host;
  std::string frames;
  bool isPaused = false;
};

}  // namespace device
