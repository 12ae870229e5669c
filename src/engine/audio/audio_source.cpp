/*
 * Records in the source's own fields what its loop should be doing, and passes each change on to
 * the `Speaker`, which knows the loop by its source.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/speaker.h"
#include "engine/scene/state.h"

namespace engine {

Hook<const Sound&, float>& AudioSource::OneShotPlayed() { return State<Hook<const Sound&, float>>(); }

void AudioSource::PlayOneShot(Sound& sound, float loudness) {
  State<Speaker>().PlayOnce(sound, loudness * volume);
  OneShotPlayed()(sound, loudness * volume);
}

void AudioSource::SetClip(Ref<Sound> sound) {
  // The source stays stopped afterwards: the new clip needs a `Play` of its own.
  Stop();
  clip = std::move(sound);
}

void AudioSource::Play() {
  if (!clip) return;
  isStarted = true;
  // Otherwise a source that was paused before would loop while `IsPlaying` answers false.
  isPaused = false;
  State<Speaker>().StartLoop(*this, *clip);
}

void AudioSource::Stop() {
  isStarted = false;
  State<Speaker>().StopLoop(*this);
}

void AudioSource::Pause() { State<Speaker>().PauseLoop(*this, isPaused = true); }

void AudioSource::Resume() { State<Speaker>().PauseLoop(*this, isPaused = false); }

void AudioSource::SetVolume(float value) { State<Speaker>().SetLoopVolume(*this, volume = value); }

}  // namespace engine
