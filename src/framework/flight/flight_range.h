#pragma once

#include <limits>

namespace Brimsel {

/// The values that a reader takes from a configuration table, ends included. A cell outside them gives the reader's
/// default, so that no downloaded number is negative where that makes no sense, or large enough to overflow the
/// arithmetic that it enters.
template <class T>
struct FlightRange {
  T lowest = 0;
  T highest = std::numeric_limits<T>::max();
  /// Also 0, which some readers take for "none" where a small number would make a large one.
  bool isZeroAllowed = false;

  /// False for what is no number.
  constexpr bool Contains(T value) const {
    return (isZeroAllowed && value == 0) || (lowest <= value && value <= highest);
  }
};

/// The kinds of value that the tables hold, each with room for any sensible tuning.
struct FlightRanges {
  /// A chance, or the share of a whole.
  static constexpr FlightRange<float> CHANCE{0, 1};
  /// A factor on a stat or a reward.
  static constexpr FlightRange<float> MULTIPLIER{0, 1000};
  /// A factor on what must never vanish, such as a monster's health, where 0 would make a monster that no hit kills.
  /// A hundredth of it is still something, also times another such factor.
  static constexpr FlightRange<float> LASTING_MULTIPLIER{0.01f, 1000};
  /// A stat such as damage, health or a distance.
  static constexpr FlightRange<float> STAT{0, 1'000'000};
  /// A wait or a duration, of at most a year.
  static constexpr FlightRange<float> SECONDS{0, 31'536'000};
  static constexpr FlightRange<int> WHOLE_SECONDS{0, 31'536'000};
  /// A count, a level or a price: small enough that a thousand of them still fit an int.
  static constexpr FlightRange<int> COUNT{0, 1'000'000};
};

}  // namespace Brimsel
