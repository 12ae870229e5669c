/*
 * Converts between numbers and text, and rounds to whole numbers. Both directions rest on
 * `to_chars` and `from_chars`, which ignore the locale. Patterned output starts from the shortest
 * decimal text and rounds that digit by digit.
 */
#include "engine/math/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

template <class Number>
std::string Shortest(Number value) {
  std::array<char, 400> text{};  // The smallest double has 324 decimals.
  // Negative zero equals 0 and is replaced by it, so it is written "0", not "-0".
  const Number unsigned0 = value == 0 ? 0 : value;
  return {text.data(), std::to_chars(text.begin(), text.end(), unsigned0, std::chars_format::fixed).ptr};
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // Text of blanks alone finds nothing, and the minimum then removes it all; the empty rest fails
  // to parse below.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  // `from_chars` takes no plus sign, so one is dropped. "+-5" keeps its plus and is refused
  // instead of being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Leftover characters, as in "12px", and values out of range are failures too.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(double(value))) return std::nullopt;
  return value;
}

/// Adds one to a run of decimal digits.
void Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (++*digit <= '9') return;
    *digit = '0';
  }
  digits.insert(0, "1");
}

}  // namespace

float Round(float value) { return std::nearbyint(value); }

int RoundToInt(float value) { return TruncateToInt(Round(value)); }

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Converting NaN or a value beyond int's range would be undefined, so both are dealt with before
  // the cast.
  return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::string ToText(float value) { return Shortest(value); }

std::string ToText(double value) { return Shortest(value); }

std::string ToText(float value, std::string_view pattern) {
  if (!std::isfinite(value)) return Shortest(value);
  const std::size_t wholePlaces = std::min(pattern.find('.'), pattern.size());
  const std::string_view decimals = pattern.substr(std::min(wholePlaces + 1, pattern.size()));

  // Rounding the decimal digits, not the binary value, makes 1.45 a half.
  const std::string exact = Shortest(std::abs(value));
  const std::size_t point = std::min(exact.find('.'), exact.size());
  std::string fraction = exact.substr(std::min(point + 1, exact.size()));
  // Keeps one digit more than the pattern shows, which decides the rounding. For 1.45 by "0.0",
  // "14" is kept and the 5 raises it to "15", giving "1.5".
  fraction.resize(decimals.size() + 1, '0');
  std::string digits = exact.substr(0, point) + fraction.substr(0, decimals.size());
  if (fraction.back() >= '5') Increment(digits);

  // Counting the decimals from the end leaves room for a carry: 9.96 by "0.0" goes from "99" to
  // "100", which splits into "10" and "0".
  std::string whole = digits.substr(0, digits.size() - decimals.size());
  fraction = digits.substr(whole.size());
  while (fraction.ends_with('0') && decimals[fraction.size() - 1] == '#') fraction.pop_back();
  if (whole.size() < wholePlaces) whole.insert(0, wholePlaces - whole.size(), '0');
  // A value whose digits all round to 0 loses its sign: -0.04 by "0.0" is "0.0".
  const bool isNegative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
  return (isNegative ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace engine
