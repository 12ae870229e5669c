#pragma once

#include "engine/audio/sound.h"

namespace Palvanteer {

/// The mute switch was set.
struct AudioStateChangeEvent {};

/// The one way in which the game makes sound, and the player's stored mute switch. An empty clip is silence.
class AudioManager {
 public:
  static void Initialize();

  static bool IsMuted();
  /// Muted music runs on unheard, so that unmuting finds it where it would be.
  static void Mute();
  static void UnMute();

  static void PlaySfx(const engine::Ref<engine::Sound>& audioClip, float volume = 1);
  /// Crossfades on scaled time.
  static void PlayMusic(const engine::Ref<engine::Sound>& clip, float fadeDuration);
  static void PauseMusic();
  static void ResumeMusic();
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::AudioManager;
using Palvanteer::AudioStateChangeEvent;
}  // namespace Scripts
