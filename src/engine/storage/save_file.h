#pragma once

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/fields.h"

namespace engine {

/// Typed values under string keys, one JSON file to a key. Any type that values.h can write will do, records included.
///
/// Reads come from memory and are cheap. What a frame saves reaches the disk together with everything else that the
/// frame stored. A value that does not read as the type asked for, or has another shape than that type is stored in,
/// counts as a damaged file.
class SaveFile {
 public:
  /// The most that a stored count holds: more than any play gathers, and little enough that a thousand of them still
  /// fit an int, so that what is added to it does not overflow.
  static constexpr int kMostCount = 1'000'000;
  /// The most that a stored amount in a float holds, such as coins: more than any play gathers, and half of 2^24, below
  /// which alone a float adds whole numbers exactly, so that a gain of as much again still adds in full.
  static constexpr float kMostAmount = 8'388'608;

  template <class T>
  static void Save(std::string_view key, const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      SaveAs<std::string>(key, std::string(value));
    } else {
      SaveAs<T>(key, value);
    }
  }

  template <class T>
  static T Load(std::string_view key, T defaultValue = {}) {
    while (const Node* stored = Find(key)) {
      try {
        return As<T>(*stored, {.isStored = true});
      } catch (const ContentError&) {
      }
      Reject(key);
    }
    return defaultValue;
  }

  /// A stored number within [lowest, highest]. One outside comes from no play: the nearer end is used instead, with a
  /// warning at its first reading. The file keeps the number until the value is saved again.
  template <class T>
  static T LoadWithin(std::string_view key, T defaultValue, T lowest, T highest) {
    return Within(key, Load(key, defaultValue), lowest, highest);
  }

  /// The same for a number that has been read already, out of the stored value that `key` names.
  template <class T>
  static T Within(std::string_view key, T value, T lowest, T highest) {
    if (lowest <= value && value <= highest) return value;
    const T used = value < lowest ? lowest : highest;
    WarnOutside(key, {WriteValue(value).Text(), WriteValue(lowest).Text(), WriteValue(highest).Text(),
                      WriteValue(used).Text()});
    return used;
  }

  /// A stored count, of at most `kMostCount`. One below 0 is kept: nothing is taken from a count that has too little.
  static int LoadCount(std::string_view key, int defaultValue = 0) { return CountWithin(key, Load(key, defaultValue)); }

  /// The same for a count that has been read already, out of the stored value that `key` names.
  static int CountWithin(std::string_view key, int count) {
    return Within(key, count, std::numeric_limits<int>::min(), kMostCount);
  }

  /// A stored amount, from 0 to `kMostAmount`.
  static float LoadAmount(std::string_view key) { return AmountWithin(key, Load(key, 0.0f)); }

  /// The same for an amount that has been read already, out of the stored value that `key` names.
  static float AmountWithin(std::string_view key, float amount) { return Within(key, amount, 0.0f, kMostAmount); }

  static bool KeyExists(std::string_view key) { return Find(key) != nullptr; }
  static void Delete(std::string_view key);

 private:
  template <class T>
  static void SaveAs(std::string_view key, const T& value) {
    // Reading first sets a damaged file aside before it could be overwritten.
    Load<T>(key);
    Store(key, WriteValue(value));
  }

  static void Store(std::string_view key, Node value);
  static const Node* Find(std::string_view key);
  static void Reject(std::string_view key);
  /// The number, the lowest, the highest, and the one used instead, as text.
  static void WarnOutside(std::string_view key, const std::array<std::string, 4>& numbers);
};

}  // namespace engine
