#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vectors.h"

namespace engine {

class Font;

/// A text broken into lines and runs of one colour, at the largest size up to the asked one that fits its room.
class TextBlock {
 public:
  struct Request {
    std::string text;
    const Font* font = nullptr;
    float size = 0;
    Vec2 room{0};
    bool wrap = false;
    bool readsTags = true;

    bool operator==(const Request&) const = default;
  };

  struct Run {
    std::string text;
    /// None is the text's own colour.
    std::optional<Color> color;
    /// From the start of its line.
    float x = 0;
  };

  struct Line {
    std::vector<Run> runs;
    float width = 0;
  };

  explicit TextBlock(Request request);

  static std::string WithoutTags(std::string_view text);

  const Request& Asked() const { return request; }
  const std::vector<Line>& Lines() const { return lines; }
  float FontSize() const { return fontSize; }
  Vec2 Size() const;

 private:
  void Break(const std::vector<Run>& spans);
  void Append(std::string_view text, const std::optional<Color>& color);
  bool Fits() const;

  Request request;
  float fontSize;
  std::vector<Line> lines;
};

}  // namespace engine
