#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Scripts {

/// A live number of the game that the debug panel shows and overwrites, in memory only.
struct TuningValue {
  /// What content calls its field and its button's action.
  std::string_view field;
  std::string_view action;
  /// Empty when what holds the number is missing; it cannot be written then.
  std::optional<float> (*read)();
  void (*write)(float value);
};

inline constexpr int kTuningValueCount = 19;
extern const std::array<TuningValue, kTuningValueCount> kTuningValues;

}  // namespace Scripts
