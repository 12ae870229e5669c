/*
 * Creates the audio sources, applies the mute switch and crossfades the music. At each new track
 * the two music sources swap roles by a flip of the index, and a routine raises one while it
 * lowers the other. Muting turns music down to volume 0, while effects are not started at all.
 */
#include "core/audio/audio_manager_behaviour.h"

#include "core/audio/audio_manager.h"
#include "core/events/pub_sub_manager.h"
#include "engine/storage/save_file.h"
#include "engine/time/time.h"

namespace Palvanteer {

constexpr char kMutedKey[] = "TMP_M";

void AudioManagerBehaviour::OnCreate() {
  thisAudioSource = Owner().Add<engine::AudioSource>();
  engine::Object& sources = engine::Object::Create("Music Audio Sources", &Owner());
  for (int number = 1; auto& source : musicAudioSources) {
    source =
        engine::Object::Create("Music Audio Source " + std::to_string(number++), &sources).Add<engine::AudioSource>();
  }
  // Comes after the sources exist, because the setter writes their volumes. It also publishes the
  // event and saves the loaded value again.
  SetIsMuted(engine::SaveFile::Load(kMutedKey, false));
}

void AudioManagerBehaviour::SetIsMuted(bool value) {
  isMuted = value;
  PubSubManager::Publish<AudioStateChangeEvent>();
  for (const auto& source : musicAudioSources) source->SetVolume(MusicVolume());
  engine::SaveFile::Save(kMutedKey, isMuted);
}

void AudioManagerBehaviour::PlayOneShot(const engine::Ref<engine::Sound>& audioClip, float volumeScale) {
  if (!isMuted && audioClip) thisAudioSource->PlayOneShot(*audioClip, volumeScale);
}

void AudioManagerBehaviour::PlayMusic(const engine::Ref<engine::Sound>& clip, float fadeDuration) {
  if (!clip) return;
  activeMusicSourceIndex = 1 - activeMusicSourceIndex;
  ActiveMusicSource().SetClip(clip);
  ActiveMusicSource().Play();
  // The routines look up the active source anew in each frame, so an old fade left running would
  // drive the same two sources as the new one.
  crossfade.Stop();
  crossfade = StartRoutine(Crossfade(fadeDuration));
}

engine::Routine AudioManagerBehaviour::Crossfade(float duration) {
  // A duration of 0 or less starts at 1, which skips the loop and its division and leaves only the
  // final step. The music volume is read in every frame, so muting during a fade holds.
  for (float percent = duration > 0 ? 0 : 1; percent < 1;) {
    percent += engine::Time::Delta() / duration;
    ActiveMusicSource().SetVolume(engine::Lerp(0.0f, MusicVolume(), percent));
    OtherMusicSource().SetVolume(engine::Lerp(MusicVolume(), 0.0f, percent));
    co_await engine::NextFrame{};
  }
  ActiveMusicSource().SetVolume(MusicVolume());
  OtherMusicSource().Stop();
}

}  // namespace Palvanteer
