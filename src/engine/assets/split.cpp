/*
 * Cuts texts at a separator, joins them again with another, and lowers letters, each time into new
 * strings.
 */
#include "engine/assets/split.h"

namespace engine {

// The separator must not be empty, as the loop advances by finding it. "a,,b" gives "a", "" and
// "b".
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (const std::string& piece : Split(text, from)) result.append(piece).append(to);
  // Every piece was followed by `to`, so the last one is cut off: "a+b+" becomes "a+b".
  result.resize(result.size() - to.size());
  return result;
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

}  // namespace engine
