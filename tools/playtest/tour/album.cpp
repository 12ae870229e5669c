/*
 * Saves one numbered picture per name and prints its path.
 */
#include "playtest/tour/album.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace playtest {

void Album::Take(const std::string& name, float seconds) {
  // The name goes in before the number is taken from the set's size, so the first picture is 01
  // and a repeated name uses up no number.
  if (!names.insert(name).second) return;
  session.Wait(seconds);
  std::string stem = name;
  std::ranges::transform(stem, stem.begin(), [](unsigned char c) { return c == ' ' ? '_' : char(std::tolower(c)); });
  const std::string path = fmt::format("{}/{:02}_{}.png", folder, names.size(), stem);
  session.Screenshot(path);
  fmt::print("{}\n", path);
}

}  // namespace playtest
