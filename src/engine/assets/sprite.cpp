/*
 * Keeps an SVG's text and reads the size and the optional slice borders from its root tag by plain
 * search, without parsing the XML.
 */
#include "engine/assets/sprite.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/node.h"
#include "engine/math/numbers.h"

namespace engine {
namespace {

std::string_view AttributeOf(std::string_view element, std::string_view name) {
  // The leading space keeps "width" from matching inside "stroke-width".
  const std::string opening = fmt::format(" {}=\"", name);
  const std::size_t at = element.find(opening);
  if (at == element.npos) return {};
  element.remove_prefix(at + opening.size());
  return element.substr(0, element.find('"'));
}

}  // namespace

void Sprite::ReadFile(std::string contents, std::string_view file) {
  // The text is moved first, because the views below must point into the kept string.
  svg = std::move(contents);
  // Without the clamp, a text that has no "<svg" would make `substr` throw `std::out_of_range`;
  // with it the root is just empty.
  std::string_view root = std::string_view(svg).substr(std::min(svg.find("<svg"), svg.size()));
  root = root.substr(0, root.find('>'));
  const auto number = [&](std::string_view text, std::string_view attribute) {
    const auto value = ParseFloat(text);
    if (!value) throw ContentError(fmt::format("{}:1: {}: expected a number, found '{}'", file, attribute, text));
    return *value;
  };

  size = {number(AttributeOf(root, "width"), "width"), number(AttributeOf(root, "height"), "height")};
  std::string_view borders = AttributeOf(root, "data-slice");
  if (borders.empty()) return;
  for (int side = 0; side < slice.length(); ++side) {
    const std::size_t end = std::min(borders.find(' '), borders.size());
    slice[side] = number(borders.substr(0, end), "data-slice");
    // The last number has no space after it, so the step is clamped to what remains.
    borders.remove_prefix(std::min(end + 1, borders.size()));
  }
}

}  // namespace engine
