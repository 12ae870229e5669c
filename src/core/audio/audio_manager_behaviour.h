#pragma once

#include <array>

#include "engine/audio/audio_source.h"

namespace Palvanteer {

/// Plays what the `AudioManager` is asked for: effects on a source of its own object, and music on two sources that
/// take turns.
class AudioManagerBehaviour : public engine::Component {
 public:
  static constexpr float kDefaultMusicVolume = 0.25f;

  bool IsMuted() const { return isMuted; }
  void SetIsMuted(bool value);

  void PlayOneShot(const engine::Ref<engine::Sound>& audioClip, float volumeScale);
  void PlayMusic(const engine::Ref<engine::Sound>& clip, float fadeDuration);
  engine::AudioSource& ActiveMusicSource() const { return *musicAudioSources[activeMusicSourceIndex]; }

 private:
  void OnCreate() override;

  engine::Routine Crossfade(float duration);
  engine::AudioSource& OtherMusicSource() const { return *musicAudioSources[1 - activeMusicSourceIndex]; }
  float MusicVolume() const { return isMuted ? 0 : kDefaultMusicVolume; }

  std::array<engine::Ref<engine::AudioSource>, 2> musicAudioSources;
  engine::Ref<engine::AudioSource> thisAudioSource;
  int activeMusicSourceIndex = 0;
  bool isMuted = false;
  engine::RoutineHandle crossfade;
};

}  // namespace Palvanteer
