#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/anchor.h"
#include "engine/ui/graphic.h"

namespace engine {

class Font;
class TextBlock;

/// What lies under the letters. Lengths are shares of the text's size.
struct TextUnderlay {
  float outline = 0.1f;
  Vec2 shadow{0, -0.07f};
  Color color = Color::Rgb(0x140F2E);
};

/// UTF-8 text, from left to right. It may hold line breaks and `<color=red>`, `<color=#RRGGBB>` and `</color>`. Text
/// that is too large for its rectangle shrinks until it fits.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return text; }
  void SetText(std::string value) { text = std::move(value); }
  /// The text as it reads, without its tags.
  std::string PlainText() const;

  /// Null is the default font.
  const Ref<Font>& GetFont() const { return font; }
  void SetFont(Ref<Font> value) { font = std::move(value); }
  float FontSize() const { return size; }
  void SetFontSize(float value) { size = value; }
  const TextUnderlay& Underlay() const { return underlay; }
  void SetUnderlay(const TextUnderlay& value) { underlay = value; }
  /// Off, tags are shown as they are written: for what a player has typed.
  void SetReadsTags(bool reads) { readsTags = reads; }

  void Describe(Fields& fields) override;
  Vec2 FitSize(Vec2 given) const override;
  void Paint(Painter& painter, const Rect& rect, const Look& look) const override;
  /// Where the lines stand within `rect`, as `Paint` lays them out; empty for an empty or invisible text.
  Rect InkRect(const Rect& rect) const;

 private:
  const TextBlock& BlockIn(Vec2 room) const;

  std::string text;
  Ref<Font> font;
  float size = 32;
  /// For a gradient from the colour at the top of the letters.
  std::optional<Color> bottomColor;
  TextUnderlay underlay;
  Anchor align = Anchor::Center;
  bool wrap = false;
  /// The object takes the text's width or height, as a row or a column wants.
  bool fitWidth = false;
  bool fitHeight = false;
  bool readsTags = true;

  mutable std::shared_ptr<const TextBlock> block;
};

}  // namespace engine
