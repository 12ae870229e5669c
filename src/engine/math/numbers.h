#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Rounding, and numbers as text. Nothing here depends on the locale.
namespace engine {

/// The nearest whole number, a half going to the even one.
float Round(float value);
/// As `Round`, held to the range of int.
int RoundToInt(float value);
/// The whole part, held to the range of int; 0 for what is no number.
int TruncateToInt(double value);

/// The shortest text that reads back as the same number: "100", "9.98".
std::string ToText(float value);
std::string ToText(double value);
/// The value by a pattern such as "0", "00", "0.0" or "0.##": a '0' is always written, a '#' only when it counts.
/// Halves round away from zero.
std::string ToText(float value, std::string_view pattern);

/// The number that the whole of `text` spells, blanks around it aside.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// As `ParseInt`; only finite numbers count.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
