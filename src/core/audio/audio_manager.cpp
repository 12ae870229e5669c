/*
 * Passes each sound request on to a single behaviour that owns the audio sources. `Initialize`
 * creates it and must run first, since the other calls go straight through the stored reference.
 * Button clicks take the same path as other effects, through `PlaySfx`, so they obey the mute
 * switch.
 */
#include "core/audio/audio_manager.h"

#include "core/audio/audio_manager_behaviour.h"
#include "core/start_up/template_manager.h"
#include "engine/audio/sound.h"
#include "engine/scene/state.h"
#include "engine/ui/button.h"

namespace Palvanteer {
namespace {

constexpr float kClickVolume = 0.6f;

struct AudioState {
  engine::Ref<AudioManagerBehaviour> audioManagerBehaviour;
};
engine::Ref<AudioManagerBehaviour>& Behaviour() { return engine::State<AudioState>().audioManagerBehaviour; }

}  // namespace

void AudioManager::Initialize() {
  Behaviour() = TemplateManager::InitializeManagerBehaviour<AudioManagerBehaviour>();
  engine::Button::Sounded().Add([](engine::Sound& click) { PlaySfx(click, kClickVolume); });
}

bool AudioManager::IsMuted() { return Behaviour()->IsMuted(); }

void AudioManager::Mute() { Behaviour()->SetIsMuted(true); }

void AudioManager::UnMute() { Behaviour()->SetIsMuted(false); }

void AudioManager::PlaySfx(const engine::Ref<engine::Sound>& audioClip, float volume) {
  Behaviour()->PlayOneShot(audioClip, volume);
}

void AudioManager::PlayMusic(const engine::Ref<engine::Sound>& clip, float fadeDuration) {
  Behaviour()->PlayMusic(clip, fadeDuration);
}

// Only the active source is paused. During a crossfade the fade keeps running, so the outgoing
// track still plays to the end of it.
void AudioManager::PauseMusic() { Behaviour()->ActiveMusicSource().Pause(); }

void AudioManager::ResumeMusic() { Behaviour()->ActiveMusicSource().Resume(); }

}  // namespace Palvanteer
