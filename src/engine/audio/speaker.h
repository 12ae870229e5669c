#pragma once

#include <map>
#include <memory>
#include <vector>

namespace engine {

class AudioSource;
class Sound;

/// The sound device. Until it is opened, and on a machine that has none, every call does nothing.
class Speaker {
 public:
  Speaker();
  ~Speaker();

  void Open();

  void PlayOnce(Sound& sound, float volume);

  // A source's looping sound. A tune takes several frames to render, so the first time it starts that much later.
  void StartLoop(const AudioSource& source, Sound& sound);
  void StopLoop(const AudioSource& source);
  void PauseLoop(const AudioSource& source, bool paused);
  void SetLoopVolume(const AudioSource& source, float volume);

 private:
  struct Recording;
  struct Loop {
    const AudioSource* source = nullptr;
    /// The tune that it is to play once that has been rendered.
    Recording* awaited = nullptr;
    bool isPaused = false;
  };

  /// With `inBackground`, a new recording is rendered on a thread of its own.
  Recording& RecordingOf(Sound& sound, bool inBackground);
  void StartAwaitedLoops();
  /// The mixer's channel for a source's loop; -1 when it has none.
  int ChannelOf(const AudioSource* source) const;

  bool isOpen = false;
  std::map<const Sound*, std::unique_ptr<Recording>> recordings;
  std::vector<Loop> loops;
};

}  // namespace engine
