/*
 * Lays text out through a `TextBlock` and draws its lines. `FitSize`, `Paint` and `InkRect` all go
 * through `BlockIn`, which keeps the last block and builds another only when the request differs.
 * Setters therefore need not reset anything, and colours, which are mixed in while painting, leave
 * the layout alone.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/font.h"
#include "engine/render/painter.h"
#include "engine/ui/text_block.h"

namespace engine {
namespace {

// Stands for a side without a limit, along which the text takes the size it needs.
constexpr float kBoundless = 1e6f;

Color Styled(Color color, float alpha, float grey) {
  const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return Lerp(color, Color{brightness, brightness, brightness}, grey).WithAlpha(alpha);
}

}  // namespace

std::string Text::PlainText() const { return readsTags ? TextBlock::WithoutTags(text) : text; }

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", text);
  fields("font", font);
  fields("size", size);
  fields("bottomColor", bottomColor);
  fields("outline", underlay.outline);
  fields("shadow", underlay.shadow);
  fields("outlineColor", underlay.color);
  fields("align", align);
  fields("wrap", wrap);
  fields("fitWidth", fitWidth);
  fields("fitHeight", fitHeight);
  fields("readsTags", readsTags);
}

Vec2 Text::FitSize(Vec2 given) const {
  if (!fitWidth && !fitHeight) return given;
  const Vec2 needed = BlockIn(given).Size();
  return {fitWidth ? needed.x : given.x, fitHeight ? needed.y : given.y};
}

void Text::Paint(Painter& painter, const Rect& rect, const Look& look) const {
  const float alpha = Alpha() * look.alpha;
  if (text.empty() || alpha <= 0) return;
  const TextBlock& laidOut = BlockIn(rect.Size());
  const Font& face = *laidOut.Asked().font;
  const float fontSize = laidOut.FontSize();
  const float lineHeight = face.LineHeight(fontSize);
  const Vec2 share = ShareOf(align);

  // A `share.y` of 1 puts the text at the top and 0 at the bottom; at 0.5, text 40 high in a
  // rectangle of 100 starts 30 down.
  const float top = rect.max.y - (rect.Size().y - laidOut.Size().y) * (1 - share.y);
  // Centres the capitals in the line: with a line of 40 and capitals of 24, the baseline is 32
  // down, leaving 8 above and 8 below.
  float baseline = top - (lineHeight + face.CapHeight(fontSize)) / 2;
  std::vector<TextRun> runs;
  for (const TextBlock::Line& line : laidOut.Lines()) {
    const float left = rect.min.x + (rect.Size().x - line.width) * share.x;
    for (const TextBlock::Run& run : line.runs) {
      runs.push_back({run.text, {left + run.x, baseline}, Styled(run.color.value_or(GetColor()), alpha, look.grey)});
      // A run coloured by a tag keeps its one colour and takes no gradient.
      if (bottomColor && !run.color) runs.back().bottomColor = Styled(*bottomColor, alpha, look.grey);
    }
    baseline -= lineHeight;
  }
  const Color ink = Styled(underlay.color, underlay.color.a, look.grey);
  // The underlay is scaled by the size after shrinking, so it stays in proportion to the letters.
  painter.DrawText(runs, {&face, fontSize, underlay.outline * fontSize, ink, underlay.shadow * fontSize, ink});
}

Rect Text::InkRect(const Rect& rect) const {
  if (text.empty() || Alpha() <= 0) return {};
  const TextBlock& laidOut = BlockIn(rect.Size());
  const Vec2 share = ShareOf(align);
  const float top = rect.max.y - (rect.Size().y - laidOut.Size().y) * (1 - share.y);
  // Starts inside out, from the right edge to the left, so that the first line sets both sides.
  // `Paint` must find `top` and `left` in the same way.
  Rect ink{{rect.max.x, top - laidOut.Size().y}, {rect.min.x, top}};
  for (const TextBlock::Line& line : laidOut.Lines()) {
    const float left = rect.min.x + (rect.Size().x - line.width) * share.x;
    ink.min.x = std::min(ink.min.x, left);
    ink.max.x = std::max(ink.max.x, left + line.width);
  }
  // Still inside out if there were no lines, which counts as empty.
  return ink.IsEmpty() ? Rect{} : ink;
}

const TextBlock& Text::BlockIn(Vec2 room) const {
  // Whole units, so that the rounding of a moving rectangle does not break the lines anew.
  room = {fitWidth ? kBoundless : std::round(room.x), fitHeight ? kBoundless : std::round(room.y)};
  TextBlock::Request request{text, font ? font.Get() : &Font::Default(), size, room, wrap, readsTags};
  // The reference returned lasts only until a different request replaces the block.
  if (!block || block->Asked() != request) block = std::make_shared<TextBlock>(std::move(request));
  return *block;
}

}  // namespace engine
