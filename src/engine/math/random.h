#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// A repeatable stream of chance: one seed gives the same numbers on every machine.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

  /// In 0..1, both ends included.
  float Value();
  /// Both ends included.
  float Range(float min, float max);
  /// `max` is excluded; equal ends give `min`.
  int Range(int min, int max);

  /// Lets a test choose the draws: every later one is made from what `values` answers, a number in 0..1.
  void Rig(std::function<float()> values) { rigged = std::move(values); }

 private:
  std::uint64_t Next();

  std::uint64_t state;
  std::function<float()> rigged;
};

/// The running game's chance. Whatever only changes the picture or the sound draws from `Looks`, so that one seed and
/// one input give one game, drawn or not.
class Random {
 public:
  static float Value() { return Rules().Value(); }
  static float Range(float min, float max) { return Rules().Range(min, max); }
  static int Range(int min, int max) { return Rules().Range(min, max); }

  static RandomSource& Rules();
  static RandomSource& Looks();
};

}  // namespace engine
