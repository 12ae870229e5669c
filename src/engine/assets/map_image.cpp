/*
 * Reads an XPM image from the quoted part of each line. The first such line gives the sizes, the
 * next ones pair a character with a colour, and the last ones are the rows, which are looked up in
 * that palette and stored from the top down. Problems are reported at the line that has them.
 */
#include "engine/assets/map_image.h"

#include <fmt/core.h>

#include <map>
#include <sstream>

#include "engine/assets/node.h"

namespace engine {
namespace {

/// The quoted text of each line that has one, with its place.
std::vector<Node> QuotedLines(const std::string& contents, std::string_view file) {
  std::vector<Node> lines;
  std::istringstream stream(contents);
  int number = 1;
  for (std::string line; std::getline(stream, line); ++number) {
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    // Both are `npos` on a line without a quotation mark, and equal on a line with just one;
    // either is skipped, but still counted in `number`.
    if (open == close) continue;
    lines.emplace_back(Node::Kind::Quoted, line.substr(open + 1, close - open - 1)).SetPlace(file, number);
  }
  if (lines.empty()) throw ContentError(fmt::format("{}:1: this is no XPM image", file));
  return lines;
}

}  // namespace

void MapImage::ReadFile(std::string contents, std::string_view file) {
  const std::vector<Node> lines = QuotedLines(contents, file);
  int colorCount = 0;
  int charactersPerPixel = 0;
  std::istringstream(lines[0].Text()) >> width >> height >> colorCount >> charactersPerPixel;
  // `charactersPerPixel` stays 0 unless all four numbers can be read, so a short or garbled header
  // fails here too.
  if (width < 1 || height < 1 || colorCount < 1 || charactersPerPixel != 1) {
    lines[0].Fail("expected width, height, number of colours and 1");
  }
  // The count must match exactly, as the loops below index by it: 2 colours and 3 rows need 6
  // quoted lines.
  if (lines.size() != 1 + std::size_t(colorCount) + height) {
    lines[0].Fail(fmt::format("expected {} colours and {} rows", colorCount, height));
  }

  std::map<char, Color> palette;
  for (int i = 1; i <= colorCount; ++i) {
    const std::string& text = lines[i].Text();
    // The colour is the last word and the pixel the first character, so "a c None" makes 'a'
    // clear.
    const std::string name = text.substr(text.rfind(' ') + 1);
    const auto color = name == "None" ? kClear : Color::Parse(name);
    if (!color) lines[i].Fail(fmt::format("'{}' is no colour", name));
    palette[text.front()] = *color;
  }
  for (auto row = lines.end() - height; row != lines.end(); ++row) {
    if (int(row->Text().size()) != width) row->Fail(fmt::format("expected {} pixels", width));
    for (const char pixel : row->Text()) {
      // The check comes first because `palette[pixel]` would quietly add an entry for an unknown
      // character.
      if (!palette.contains(pixel)) row->Fail(fmt::format("'{}' has no colour", pixel));
      pixels.push_back(palette[pixel]);
    }
  }
}

}  // namespace engine
