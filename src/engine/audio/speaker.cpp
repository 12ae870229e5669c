/*
 * Plays one-shot and looping sounds through SDL_mixer. A sound's samples are rendered once and
 * kept in a recording found by the sound's address: a first one-shot renders on the calling
 * thread, a first loop on another, while its slot waits and the main thread queue polls for the
 * result. The index of a slot in `loops` is also its mixer channel, so the two must change
 * together.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <future>

#include "engine/audio/audio_source.h"
#include "engine/scene/log.h"
#include "engine/scene/main_thread_queue.h"
#include "engine/scene/state.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr int kLoopChannels = 2;
constexpr int kOneShotChannels = 22;
constexpr int kOneShotGroup = 1;
constexpr int kBufferSamples = 768;
/// Copies of one sound that start closer together than this only add up to a louder one.
constexpr double kShortestRepeat = 0.04;

int MixerVolume(float volume) { return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

}  // namespace

/// A sound's samples, as the mixer takes them.
struct Speaker::Recording {
  // A deferred render reports `deferred`, not `timeout`, so it counts as ready, and `Chunk` then
  // runs it on the spot.
  bool IsRendering() const { return samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout; }

  Mix_Chunk* Chunk() {
    if (chunk.abuf) return &chunk;
    // The mixer only reads them.
    chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.get().data()));
    chunk.alen = Uint32(samples.get().size() * sizeof(std::int16_t));
    return &chunk;
  }

  std::shared_future<std::vector<std::int16_t>> samples;
  Mix_Chunk chunk{.volume = MIX_MAX_VOLUME};
  // Lets the first play through even at time 0, as 0 + 0.04 is not below 0.04.
  double lastPlayed = -kShortestRepeat;
};

Speaker::Speaker() : loops(kLoopChannels) {}

Speaker::~Speaker() {
  if (!isOpen) return;
  // The mixer has to stop before the members go, because its channels read straight from the
  // recordings' samples.
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Open() {
  const bool hasAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // Allowing no changes of format keeps the mixer at 16-bit mono, which is how the raw samples are
  // handed over.
  isOpen = hasAudio && Mix_OpenAudioDevice(Sound::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
  if (!isOpen) {
    Log::Info("No sound: {}", SDL_GetError());
    // The destructor returns early when nothing is open, so the subsystem is given back here.
    if (hasAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kLoopChannels + kOneShotChannels);
  // Channels 0 and 1 stay outside the group, so one-shots, on 2 to 23, cannot cut off a loop.
  Mix_GroupChannels(kLoopChannels, kLoopChannels + kOneShotChannels - 1, kOneShotGroup);
}

void Speaker::PlayOnce(Sound& sound, float volume) {
  if (!isOpen || volume <= 0) return;
  Recording& recording = RecordingOf(sound, false);
  if (Time::RealSinceStart() - recording.lastPlayed < kShortestRepeat) return;
  recording.lastPlayed = Time::RealSinceStart();

  int channel = Mix_GroupAvailable(kOneShotGroup);
  // With all of them busy, the oldest one-shot gives way. Should the group report none playing, -1
  // becomes 2, its first channel.
  if (channel < 0) channel = std::max(Mix_GroupOldest(kOneShotGroup), kLoopChannels);
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, recording.Chunk(), 0);
}

void Speaker::StartLoop(const AudioSource& source, Sound& sound) {
  StopLoop(source);
  // A free slot has a null source. With both taken this gives -1, and the new loop is dropped.
  const int channel = ChannelOf(nullptr);
  if (!isOpen || channel < 0) return;
  loops[channel] = {&source, &RecordingOf(sound, true)};
  Mix_Volume(channel, MixerVolume(source.Volume()));
  StartAwaitedLoops();
}

void Speaker::StartAwaitedLoops() {
  for (int channel = 0; channel < kLoopChannels; ++channel) {
    Loop& loop = loops[channel];
    if (!loop.awaited || loop.awaited->IsRendering()) continue;
    // Clearing `awaited` keeps the next poll from starting the tune again.
    Mix_PlayChannel(channel, std::exchange(loop.awaited, nullptr)->Chunk(), -1);
    // A pause asked for during the rendering had nothing to act on, so it is applied now.
    if (loop.isPaused) Mix_Pause(channel);
  }
  if (std::ranges::any_of(loops, &Loop::awaited)) State<MainThreadQueue>().Post([this] { StartAwaitedLoops(); });
}

void Speaker::StopLoop(const AudioSource& source) {
  const int channel = ChannelOf(&source);
  if (channel < 0) return;
  loops[channel] = {};
  Mix_HaltChannel(channel);
}

void Speaker::PauseLoop(const AudioSource& source, bool paused) {
  const int channel = ChannelOf(&source);
  if (channel < 0) return;
  loops[channel].isPaused = paused;
  (paused ? Mix_Pause : Mix_Resume)(channel);
}

void Speaker::SetLoopVolume(const AudioSource& source, float volume) {
  if (const int channel = ChannelOf(&source); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

Speaker::Recording& Speaker::RecordingOf(Sound& sound, bool inBackground) {
  std::unique_ptr<Recording>& recording = recordings[&sound];
  if (!recording) {
    // `inBackground` counts only for a sound's first request; later ones share that recording,
    // whose address stays fixed for the slots that point to it.
    recording = std::make_unique<Recording>(
        std::async(inBackground ? std::launch::async : std::launch::deferred, &Sound::Render, &sound));
  }
  return *recording;
}

int Speaker::ChannelOf(const AudioSource* source) const {
  const auto found = std::ranges::find(loops, source, &Loop::source);
  return found == loops.end() ? -1 : int(found - loops.begin());
}

}  // namespace engine
