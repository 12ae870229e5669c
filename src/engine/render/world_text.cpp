/*
 * Measures and draws text of several lines, centred on its object. Extent and Draw split the text
 * at '\n' in the same way and take the same font, falling back to the default one, so a change to
 * the layout in one must be made in the other.
 */
#include "engine/render/world_text.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace engine {
namespace {

/// The shadow's drop, in widths of the outline.
constexpr float kShadowDrop = 0.6f;

}  // namespace

void WorldText::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("text", text);
  fields("font", font);
  fields("fontSize", fontSize);
  fields("color", color);
  fields("outline", outline);
  fields("onGround", onGround);
}

Vec2 WorldText::Extent() const {
  const Font& face = font ? *font : Font::Default();
  float width = 0;
  // The `<=` lets an empty text or a final '\n' count as an empty line. For "a\nbc" the start goes
  // 0, 2 and then 5, which is past the size of 4 and ends the loop.
  for (std::size_t start = 0; start <= text.size();) {
    const std::string_view line = std::string_view(text).substr(start, text.find('\n', start) - start);
    width = std::max(width, face.Width(line, fontSize));
    start += line.size() + 1;
  }
  const float outlineWidth = outline * fontSize;
  // The last line counts only by its capitals' height, so descenders are not included.
  const float height = std::ranges::count(text, '\n') * face.LineHeight(fontSize) + face.CapHeight(fontSize);
  // The outline adds its width on every side, and the shadow drops a further 0.6 of it. At a size
  // of 0.5 and an outline of 0.12 that is 0.12 more width and 0.156 more height.
  return {width + 2 * outlineWidth, height + outlineWidth * (2 + kShadowDrop)};
}

void WorldText::Draw(Painter& painter, const View& view, DrawStage stage) {
  if (text.empty() || (stage == DrawStage::Ground) != onGround) return;
  const Font& face = font ? *font : Font::Default();
  const float lineHeight = face.LineHeight(fontSize);
  // This centres the block from the top of the first line's capitals to the last baseline. Two
  // lines with a line height of 0.6 and capitals of 0.4 get baselines at 0.1 and -0.5, so the
  // block runs from 0.5 to -0.5.
  float baseline = (std::ranges::count(text, '\n') * lineHeight - face.CapHeight(fontSize)) / 2;
  std::vector<TextRun> lines;
  for (std::size_t start = 0; start <= text.size(); baseline -= lineHeight) {
    const std::string_view line = std::string_view(text).substr(start, text.find('\n', start) - start);
    lines.push_back({line, {-face.Width(line, fontSize) / 2, baseline}, color});
    start += line.size() + 1;
  }

  const Vec3 position = Owner().DrawnPosition();
  const Vec2 scale = Owner().Scale();
  // On the floor it is stretched by as much as the camera's tilt shortens it.
  painter.SetTransform(onGround ? OnFloor(view, position, kForward, scale / Vec2(1, view.up.z))
                                : view.Facing(position, scale));
  const float outlineWidth = outline * fontSize;
  painter.DrawText(lines, {.font = &face,
                           .size = fontSize,
                           .outlineWidth = outlineWidth,
                           .shadowOffset = {0, -outlineWidth * kShadowDrop}});
}

}  // namespace engine
