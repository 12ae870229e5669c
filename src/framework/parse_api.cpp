/*
 * Turns the text of a table cell or of a scalar node into the type asked for, and throws
 * `ParseError` when it does not fit. A node first becomes text in `TextOf` and then takes the same
 * path as a cell, to the `Parse` overload of the wanted type. Integers go to the engine's parser
 * as they are, while fractional types first lose their group commas.
 */
#include "framework/parse_api.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/assets/split.h"
#include "engine/math/numbers.h"

namespace Brimsel {
namespace {

template <class T>
T Expect(const std::optional<T>& parsed, std::string_view what) {
  if (!parsed) throw ParseError(fmt::format("the value is not {}", what));
  return *parsed;
}

/// Commas count as group separators only between the first digit and the decimal point.
std::string WithoutGroups(std::string_view text) {
  // "-1,234.5" splits into "-", "1,234" and ".5" and gives "-1234.5", while "1,5" gives "15", not
  // one and a half. Without a digit both positions are the text's end and nothing changes; for
  // ".5" the `max` keeps the length from going below zero.
  const std::size_t first = std::min(text.find_first_of("0123456789"), text.size());
  const std::size_t last = std::max(first, std::min(text.find_first_of(".eE"), text.size()));
  std::string whole(text.substr(first, last - first));
  std::erase(whole, ',');
  return fmt::format("{}{}{}", text.substr(0, first), whole, text.substr(last));
}

// Text of blanks alone gives an empty view: the start is capped at the size, and `npos + 1` wraps
// to 0.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

std::string ParseApi::TextOf(const engine::Node& obj) {
  if (!obj.IsScalar()) throw ParseError("the value is not a text, a number or a truth value");
  const std::string& text = obj.Text();
  if (obj.GetKind() == engine::Node::Kind::Quoted) return text;
  if (text == "true") return "True";
  if (text == "false") return "False";
  // A number that fits 64 bits keeps its own text, because a detour through a double could lose
  // digits of a large one. Only other numbers are written anew.
  const std::optional<double> fraction = engine::ParseInt64(text) ? std::nullopt : engine::ParseDouble(text);
  return fraction ? engine::ToText(*fraction) : text;
}

void ParseApi::Parse(std::string_view text, bool& value) {
  const std::string word = engine::ToLower(Trimmed(text));
  // The words may have blanks around them and any case, but the digits are compared untrimmed: "
  // TRUE " is true, and " 1" throws.
  value = text == "1" || word == "true";
  if (!value && text != "0" && word != "false") throw ParseError("the value is not a truth value");
}

void ParseApi::Parse(std::string_view text, std::uint8_t& value) {
  // Read as an int first, so that 256 or -1 throws instead of wrapping to 0 or 255.
  const int number = ParseObject<int>(text);
  if (!std::in_range<std::uint8_t>(number)) throw ParseError("the value is not a byte");
  value = std::uint8_t(number);
}

void ParseApi::Parse(std::string_view text, int& value) { value = Expect(engine::ParseInt(text), "a 32-bit integer"); }

void ParseApi::Parse(std::string_view text, std::int64_t& value) {
  value = Expect(engine::ParseInt64(text), "a 64-bit integer");
}

void ParseApi::Parse(std::string_view text, float& value) {
  value = Expect(engine::ParseFloat(WithoutGroups(text)), "a number");
}

void ParseApi::Parse(std::string_view text, double& value) {
  value = Expect(engine::ParseDouble(WithoutGroups(text)), "a number");
}

}  // namespace Brimsel
