#pragma once

#include <string>
#include <string_view>
#include <vector>

// Taking texts apart, and small changes to them.
namespace engine {

/// The pieces of `text` between its separators, empty ones included: always one more than there are separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
inline std::vector<std::string> Split(std::string_view text, char separator) { return Split(text, {&separator, 1}); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Changes only the letters of ASCII.
std::string ToLower(std::string_view text);

}  // namespace engine
