#include "engine/ui/text_block.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/render/font.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShare = 0.4f;
constexpr std::string_view kOpeningTag = "<color=";
constexpr std::string_view kClosingTag = "</color>";

/// In the shades that read well on the interface's dark stone.
constexpr std::array<std::pair<std::string_view, Color>, 5> kNamedColors{{{"white", kWhite},
                                                                          {"red", Color::Rgb(0xFF5A6B)},
                                                                          {"green", Color::Rgb(0x8DF06A)},
                                                                          {"yellow", Color::Rgb(0xFFD95A)},
                                                                          {"black", Color::Rgb(0x140F2E)}}};

std::optional<Color> ColorNamed(std::string_view name) {
  for (const auto& [known, color] : kNamedColors) {
    if (known == name) return color;
  }
  return Color::Parse(name);
}

/// The stretches between the tags. What only looks like a tag stays text.
std::vector<TextBlock::Run> ReadSpans(std::string_view text) {
  std::vector<TextBlock::Run> spans(1);
  std::vector<std::optional<Color>> open{std::nullopt};
  while (!text.empty()) {
    const std::size_t end = text.front() == '<' ? text.find('>') : text.npos;
    const std::optional<Color> color = end != text.npos && text.starts_with(kOpeningTag)
                                           ? ColorNamed(text.substr(kOpeningTag.size(), end - kOpeningTag.size()))
                                           : std::nullopt;
    if (!color && !text.starts_with(kClosingTag)) {
      spans.back().text += text.front();
      text.remove_prefix(1);
      continue;
    }
    if (color) open.push_back(color);
    if (!color && open.size() > 1) open.pop_back();
    spans.push_back({{}, open.back()});
    text.remove_prefix(end + 1);
  }
  return spans;
}

}  // namespace

TextBlock::TextBlock(Request given) : request(std::move(given)), fontSize(request.size) {
  const std::vector<Run> spans = request.readsTags ? ReadSpans(request.text) : std::vector<Run>{{request.text, {}}};
  for (Break(spans); !Fits() && fontSize > request.size * kSmallestShare; Break(spans)) fontSize *= kShrinkStep;
}

std::string TextBlock::WithoutTags(std::string_view text) {
  std::string plain;
  for (const Run& span : ReadSpans(text)) plain += span.text;
  return plain;
}

Vec2 TextBlock::Size() const {
  return {std::ranges::max(lines, {}, &Line::width).width, float(lines.size()) * request.font->LineHeight(fontSize)};
}

void TextBlock::Break(const std::vector<Run>& spans) {
  lines.assign(1, {});
  const auto widthOf = [&](std::string_view text) { return request.font->Width(text, fontSize); };
  std::string blanks;
  for (const Run& span : spans) {
    for (std::string_view rest = span.text; !rest.empty();) {
      std::string_view word = rest.substr(0, std::max<std::size_t>(rest.find_first_of(" \n"), 1));
      if (rest.front() == ' ' || rest.front() == '\n') word = rest.substr(0, 1);
      rest.remove_prefix(word.size());
      if (word == " ") {
        blanks += word;
        continue;
      }
      const bool overflows = request.wrap && !blanks.empty() && lines.back().width > 0 &&
                             lines.back().width + widthOf(blanks) + widthOf(word) > request.room.x;
      if (word == "\n" || overflows) {
        lines.emplace_back();
        blanks.clear();
      }
      if (word != "\n") Append(std::exchange(blanks, {}).append(word), span.color);
    }
  }
}

void TextBlock::Append(std::string_view text, const std::optional<Color>& color) {
  const bool needsCutting = request.wrap && request.font->Width(text, fontSize) > request.room.x * 2;
  while (!text.empty()) {
    // A word that no shrinking would fit, such as a pasted address, goes in a character at a time.
    std::string_view piece = text;
    if (needsCutting) TakeCharacter(text);
    if (!needsCutting) text = {};
    piece.remove_suffix(text.size());
    const float width = request.font->Width(piece, fontSize);
    if (needsCutting && lines.back().width + width > request.room.x) lines.emplace_back();

    Line& line = lines.back();
    if (line.runs.empty() || line.runs.back().color != color) line.runs.push_back({{}, color, line.width});
    line.runs.back().text += piece;
    line.width += width;
  }
}

bool TextBlock::Fits() const {
  // The leading above the first line and below the last may stick out.
  const float leading = request.font->LineHeight(fontSize) - request.font->CapHeight(fontSize);
  const Vec2 size = Size();
  return size.x <= request.room.x + 1 && size.y - leading <= request.room.y + 1;
}

}  // namespace engine
