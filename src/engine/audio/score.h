#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vectors.h"

namespace engine {

class Fields;
class Node;
struct Reader;

enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

/// The notes that a voice plays, authored as words: "C4 E4+G4 . A3:2". A dot is a rest, a plus joins a chord, and a
/// colon gives a length in steps.
struct Melody {
  struct Note {
    float hertz;
    float start;
    float steps;
  };

  void Read(const Node& node, const Reader& reader);

  std::vector<Note> notes;
  float steps = 0;
};

/// One instrument of a sound; docs/sound.md explains the fields.
struct Voice {
  void Describe(Fields& fields);

  Wave wave = Wave::Sine;
  float volume = 1;
  float at = 0;
  float length = 0.2f;
  float attack = 0.004f;
  float fade = 2;
  Vec2 pitch{440};
  Vec2 vibrato;
  Vec2 lowPass{9000};
  Melody notes;
  float step = 0.1f;
  int repeat = 1;
};

/// The description of a sound, and the synthesiser that turns it into samples.
struct Score {
  void Describe(Fields& fields);
  std::vector<std::int16_t> Render() const;

  std::vector<Voice> voices;
  /// The loudest sample, as a share of full scale: the mix is scaled to it, so it cannot clip.
  float peak = 0.5f;
  /// The delay in seconds, and how much of the sound comes back.
  Vec2 echo;
  /// The length of a tune, whose tails wrap round to its beginning; 0 for an effect.
  float loop = 0;
};

}  // namespace engine
