/*
 * Renders a described sound by adding every note of every voice into one float mix, which grows as
 * notes need room, and then scaling that to 16-bit samples. `Melody::Read` has by then turned the
 * words into pitches and steps; the voice's `step` turns those into seconds. The order in `Render`
 * matters: the echo lengthens the mix, so the wrap has to follow it to fold its tail in, and the
 * gain comes last because it depends on the loudest sample of the result.
 */
#include "engine/audio/score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "engine/assets/fields.h"
#include "engine/audio/sound.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"

namespace engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kRate = Sound::kSampleRate;

// Negative times count as 0, since converting a negative float to an unsigned type is undefined.
std::size_t SampleAt(float seconds) { return std::size_t(std::max(seconds, 0.0f) * kRate); }

float HertzOf(std::string_view name, const Node& node) {
  // The position of a letter is its semitone above C, with spaces for the black keys. A4 is 9 + 12
  // * 4 = 57, which gives 440 Hz; Bb3 is 11 - 1 + 36 = 46, eleven semitones lower, about 233 Hz.
  constexpr std::string_view kScale = "C D EF G A B";
  const std::size_t letter = name.size() < 2 ? name.npos : kScale.find(name[0]);
  const auto octave = letter == name.npos ? std::nullopt : ParseInt(name.substr(name.size() - 1));
  if (!octave) node.Fail(fmt::format("'{}' is no note", name));
  const int semitone = int(letter) + (name[1] == '#') - (name[1] == 'b') + 12 * *octave;
  constexpr int kConcertA = 57;
  return 440 * std::exp2(float(semitone - kConcertA) / 12);
}

/// A sine of `turns`, good to a thousandth and several times as fast as the library's.
float Sine(float turns) {
  // Takes `turns` of zero or more, as the cast drops the fraction towards zero. A quarter turn
  // gives x = -0.5, an arc of 1 and a result of 1; three quarters give -1.
  const float x = 2 * (turns - float(int(turns))) - 1;
  const float arc = -4 * x * (1 - std::abs(x));
  return arc * (0.775f + 0.225f * std::abs(arc));
}

/// The sharp waves are sums of their first overtones, which keeps them from sounding harsh.
float Oscillate(Wave wave, float turns, float brightness, RandomSource& noise) {
  switch (wave) {
    case Wave::Sine: return Sine(turns);
    case Wave::Triangle: return Sine(turns) - Sine(3 * turns) / 9 + Sine(5 * turns) / 25;
    case Wave::Square: return Sine(turns) + Sine(3 * turns) / 3 + Sine(5 * turns) / 5 + Sine(7 * turns) / 7;
    case Wave::Saw:
      return Sine(turns) + Sine(2 * turns) / 2 + Sine(3 * turns) / 3 + Sine(4 * turns) / 4 + Sine(5 * turns) / 5;
    // `brightness` is the note's level, so the overtones die away before the fundamental: at 0.5
    // they weigh 0.2 and about 0.06.
    case Wave::Bell: return Sine(turns) + brightness * (0.4f * Sine(2 * turns) + 0.25f * brightness * Sine(5 * turns));
    case Wave::Noise: return noise.Range(-2.0f, 2.0f);
  }
  return 0;
}

/// A change by a constant ratio, as the ear hears pitch.
float Glide(const Vec2& range, float t) { return range.x * std::pow(range.y / range.x, t); }

void PlayNote(const Voice& voice, float start, float length, const Vec2& pitch, std::vector<float>& mix) {
  // What changes slowly is worked out once for a block of samples.
  constexpr std::size_t kBlock = 32;
  constexpr float kRelease = 0.01f;
  const std::size_t first = SampleAt(start);
  const std::size_t count = SampleAt(length);
  // Only ever grows, so a short note cannot cut off a longer one already in the mix.
  mix.resize(std::max(mix.size(), first + count));
  RandomSource noise(first);
  float turns = 0;
  Vec2 filtered;
  for (std::size_t block = 0; block < count; block += kBlock) {
    const float t = float(block) / float(count);
    // With a fade of 2, the level halfway through is 0.25.
    const float level = std::pow(1 - t, voice.fade);
    const float hertz = Glide(pitch, t) * (1 + voice.vibrato.y * Sine(voice.vibrato.x * t * length));
    // The share of the way that the filter moves towards its input at each sample, for the cutoff
    // in hertz at this moment.
    const float openness = 1 - std::exp(-kTurn * Glide(voice.lowPass, t) / kRate);
    for (std::size_t i = block; i < std::min(block + kBlock, count); ++i) {
      // The phase is summed up rather than worked out from the time, so a change of pitch between
      // blocks makes no jump. Dropping whole turns keeps it small and precise.
      turns += hertz / kRate;
      turns -= float(int(turns));
      // Two low-pass filters in a row, the second fed by the first; `filtered` carries their state
      // from sample to sample.
      filtered.x += openness * (Oscillate(voice.wave, turns, level, noise) - filtered.x);
      filtered.y += openness * (filtered.x - filtered.y);
      // Ramps up over the attack and down over the release, so that a note neither starts nor ends
      // with a click. The added 1 avoids a division by zero when the attack is 0.
      const float ends = std::min({float(i) / (voice.attack * kRate + 1), float(count - i) / (kRelease * kRate), 1.0f});
      mix[first + i] += filtered.y * voice.volume * level * ends;
    }
  }
}

void Play(const Voice& voice, std::vector<float>& mix) {
  for (int round = 0; round < voice.repeat; ++round) {
    // A melody of 8 steps at 0.1 s repeats every 0.8 s. Without notes, `steps` is 0 and the rounds
    // lie one step apart.
    const float start = voice.at + float(round) * std::max(voice.notes.steps, 1.0f) * voice.step;
    if (voice.notes.notes.empty()) PlayNote(voice, start, voice.length, voice.pitch, mix);
    for (const Melody::Note& note : voice.notes.notes) {
      // `length` is how long a one-step note sounds, and each further step adds `step`: 0.2 s
      // becomes 0.3 s for two steps of 0.1 s.
      PlayNote(voice, start + note.start * voice.step, voice.length + (note.steps - 1) * voice.step, Vec2{note.hertz},
               mix);
    }
  }
}

void AddEcho(const Vec2& echo, std::vector<float>& mix) {
  constexpr int kAudibleReturns = 5;
  const std::size_t delay = SampleAt(echo.x);
  if (delay == 0) return;
  mix.resize(mix.size() + kAudibleReturns * delay);
  // Must run forwards: the earlier sample already holds its own echo, so one pass gives all the
  // returns. With `echo.y` at 0.5 they come back at 0.5, 0.25, 0.125 and so on.
  for (std::size_t i = delay; i < mix.size(); ++i) mix[i] += mix[i - delay] * echo.y;
}

// `length` must not be 0, because of the remainder; `Render` checks that. A mix shorter than
// `length` is filled up with silence.
void WrapAround(std::size_t length, std::vector<float>& mix) {
  for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

}  // namespace

void Melody::Read(const Node& node, const Reader&) {
  *this = {};
  std::istringstream words(node.Text());
  for (std::string word; words >> word;) {
    const std::size_t colon = word.find(':');
    const auto length = colon == word.npos ? 1 : ParseFloat(word.substr(colon + 1));
    if (!length) node.Fail(fmt::format("'{}' has no length", word));
    std::istringstream chord(word.substr(0, colon));
    // A rest ends the loop without adding a note, yet its steps still count below. "C4 E4+G4 .
    // A3:2" starts its notes at 0, 1, 1 and 3, and `steps` ends at 5.
    for (std::string name; std::getline(chord, name, '+') && name != ".";) {
      notes.push_back({HertzOf(name, node), steps, *length});
    }
    steps += *length;
  }
}

void Voice::Describe(Fields& fields) {
  fields("wave", wave);
  fields("volume", volume);
  fields("at", at);
  fields("length", length);
  fields("attack", attack);
  fields("fade", fade);
  fields("pitch", pitch);
  fields("vibrato", vibrato);
  fields("lowPass", lowPass);
  fields("notes", notes);
  fields("step", step);
  fields("repeat", repeat);
}

void Score::Describe(Fields& fields) {
  fields.Required("voices", voices);
  fields("peak", peak);
  fields("echo", echo);
  fields("loop", loop);
}

std::vector<std::int16_t> Score::Render() const {
  std::vector<float> mix;
  for (const Voice& voice : voices) Play(voice, mix);
  AddEcho(echo, mix);
  if (SampleAt(loop) > 0) WrapAround(SampleAt(loop), mix);

  // Not 0, so that a silent or empty mix does not divide by zero.
  float loudest = 1e-6f;
  for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
  // For a peak of 0.5 and a loudest sample of 2, the gain is about 8192 and that sample becomes
  // 16383.
  const float gain = std::min(peak, 1.0f) * INT16_MAX / loudest;
  std::vector<std::int16_t> samples(mix.size());
  std::ranges::transform(mix, samples.begin(), [&](float sample) { return std::int16_t(sample * gain); });
  return samples;
}

}  // namespace engine
