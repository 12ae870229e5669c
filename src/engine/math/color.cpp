/*
 * Parses hexadecimal colours and rejects any other length or a stray character.
 */
#include "engine/math/color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  std::uint32_t bits = 0;
  if (std::from_chars(text.begin(), text.end(), bits, 16).ptr != text.end()) return std::nullopt;
  // "FF000080" splits into FF0000 and an alpha of 128 / 255.
  return text.size() == 6 ? Rgb(bits) : Rgb(bits >> 8, float(bits & 0xFF) / 255);
}

}  // namespace engine
