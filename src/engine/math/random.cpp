/*
 * Draws repeatable numbers from a 64-bit state that moves on with each unrigged draw, and keeps
 * two separate streams for the running game.
 */
#include "engine/math/random.h"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/state.h"

namespace engine {
namespace {

struct RandomSources {
  RandomSource rules;
  RandomSource looks;
};

}  // namespace

// The standard distributions differ between libraries, so the stream and its ranges are spelled out here.
std::uint64_t RandomSource::Next() {
  std::uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

float RandomSource::Value() {
  constexpr float kLargest = (1 << 24) - 1;
  // The top 24 bits fit a float exactly, and dividing by the largest of them makes 1 reachable.
  return rigged ? rigged() : float(Next() >> 40) / kLargest;
}

float RandomSource::Range(float min, float max) {
  const float t = Value();
  return std::clamp(min + (max - min) * t, std::min(min, max), std::max(min, max));
}

int RandomSource::Range(int min, int max) {
  if (min == max) return min;
  // The span may exceed int, so it is counted in 64 bits.
  const std::int64_t count = std::llabs(std::int64_t{max} - min);
  // A rigged 1 would land on the excluded end, hence the limit.
  const auto offset = rigged ? std::min(std::int64_t(double(rigged()) * double(count)), count - 1)
                             : std::int64_t(Next() % std::uint64_t(count));
  // Reversed ends count downwards: from 5 to 2 gives 5, 4 or 3.
  return int(min < max ? min + offset : min - offset);
}

RandomSource& Random::Rules() { return State<RandomSources>().rules; }

RandomSource& Random::Looks() { return State<RandomSources>().looks; }

}  // namespace engine
