#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The pieces of `text` between its separators, empty ones included: always one more than there are separators.
inline std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

}  // namespace engine
