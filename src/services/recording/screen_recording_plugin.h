/*
 * Defines the recorder that ScreenRecordingHelper drives: a base that works without a device by
 * keeping one flag, and a subclass that replaces each of its operations with the device's. A pause
 * and a stop both clear the flag, so the helper has to remember a pause itself.
 */
#pragma once

#include <string>

namespace Brimsel {

/// A recorder of the screen. This one only pretends.
class ScreenRecordingPlugin {
 public:
  // ScreenRecordingHelper deletes recorders through a pointer to this base, which needs a virtual
  // destructor.
  virtual ~ScreenRecordingPlugin() = default;

  virtual void StartRecording() { isRecording = true; }
  virtual void StopRecording();
  virtual void PauseRecording();
  virtual void ResumeRecording();
  virtual void SaveRecording(const std::string& filename);
  virtual void DeleteRecording();
  virtual bool IsDeviceCapableOfScreenRecording() const { return true; }
  /// False while paused.
  virtual bool IsRecording() const { return isRecording; }

 private:
  bool isRecording = false;
};

/// The device's recorder.
class NativeScreenRecordingPlugin : public ScreenRecordingPlugin {
 public:
  void StartRecording() override;
  void StopRecording() override;
  void PauseRecording() override;
  void ResumeRecording() override;
  void SaveRecording(const std::string& filename) override;
  void DeleteRecording() override;
  bool IsDeviceCapableOfScreenRecording() const override;
  bool IsRecording() const override;
};

}  // namespace Brimsel
