#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/hook.h"

namespace engine {

/// Plays one looping sound, and any number of overlapping one-shots. Without a sound device it keeps its state all
/// the same, silently.
class AudioSource : public Component {
 public:
  /// Hears of every one-shot of every source, with the volume that it plays at.
  static Hook<const Sound&, float>& OneShotPlayed();

  /// At `loudness` times the source's volume.
  void PlayOneShot(Sound& sound, float loudness = 1);

  const Ref<Sound>& Clip() const { return clip; }
  /// Stops the sound that it had.
  void SetClip(Ref<Sound> sound);
  /// Loops the clip from its beginning.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const { return isStarted && !isPaused; }

  float Volume() const { return volume; }
  void SetVolume(float value);

 private:
  void OnDisable() override { Stop(); }

  Ref<Sound> clip;
  float volume = 1;
  bool isStarted = false;
  bool isPaused = false;
};

}  // namespace engine
