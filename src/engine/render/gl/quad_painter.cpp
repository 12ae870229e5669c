/*
 * Turns sprites, spots, ribbons, text and camera views into textured quads and appends them to a
 * QuadList, which is drawn later. Pictures come from the cache or, for a camera, from its source;
 * StateFor joins the texture with the blend and the current clip, and Vertex places corners
 * through the current transform. Transform and clips must therefore be set before the draws they
 * are meant for. The order of calls is the order of the quads, and an opaque sprite over the whole
 * canvas discards what was listed before it.
 */
#include "engine/render/gl/quad_painter.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "engine/assets/sprite.h"
#include "engine/render/font.h"

namespace engine {
namespace {

/// The size beyond a ribbon's width that its fading edges take.
constexpr float kRibbonSpread = 4.0f / 3;

// Premultiplies and rounds to bytes, so (1, 0.5, 0, 0.5) becomes 128, 64, 0, 128. Blends other
// than Normal store no alpha, which makes them add to what is under them instead of covering it.
std::array<std::uint8_t, 4> Pack(Color color, Blend blend = Blend::Normal) {
  const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha),
          byte(blend == Blend::Normal ? alpha : 0)};
}

// Cuts from the side opposite the one the fill starts at: a share of 0.25 from the left of a
// rectangle 200 wide takes 150 off its right. Clockwise passes through uncut, as AddSweep handles
// it.
Rect FilledPart(Rect rect, FillMethod method, float share) {
  const Vec2 cut = rect.Size() * (1 - share);
  if (method == FillMethod::FromLeft) rect.max.x -= cut.x;
  if (method == FillMethod::FromRight) rect.min.x += cut.x;
  if (method == FillMethod::FromBottom) rect.max.y -= cut.y;
  if (method == FillMethod::FromTop) rect.min.y += cut.y;
  return rect;
}

/// The lines that cut a sprite into nine, both where it is drawn and as shares of its picture.
struct Slices {
  // Both arrays run from the minimum to the maximum, x for columns and y for rows, and entry i of
  // one belongs to entry i of the other.
  std::array<Vec2, 4> lines;
  std::array<Vec2, 4> shares;
};

Slices Slice(const Sprite* sprite, const Rect& rect, const SpriteStyle& style) {
  // The doubled outer lines leave the border cells empty, so the middle cell alone shows the whole
  // picture.
  if (!sprite || !style.sliced) return {{rect.min, rect.min, rect.max, rect.max}, {Vec2(0), Vec2(0), Vec2(1), Vec2(1)}};
  const Vec2 low(sprite->Slice().x, sprite->Slice().w);
  const Vec2 high(sprite->Slice().z, sprite->Slice().y);
  // Borders that do not fit are shrunk until they meet: 20 and 20 across a width of 30 give a fit
  // of 0.75, so 15 each. The lower bound avoids a division by zero for a sprite without borders.
  const Vec2 fit = rect.Size() / glm::max(low + high, 1e-3f);
  // Both axes shrink alike, so that round corners stay round.
  const float scale = std::min({style.borderScale, fit.x, fit.y});
  return {{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max},
          {Vec2(0), low / sprite->Size(), 1.0f - high / sprite->Size(), Vec2(1)}};
}

}  // namespace

QuadPainter::QuadPainter(PictureCache& pictures, QuadList& list, Vec2 canvasSize, glm::ivec2 pixelOrigin,
                         glm::ivec2 pixelSize, CameraSource cameraSource)
    : pictures(pictures),
      list(list),
      canvasSize(canvasSize),
      pixelOrigin(pixelOrigin),
      density(Vec2(pixelSize) / canvasSize),
      cameraSource(std::move(cameraSource)),
      clips{Rect{Vec2(0), canvasSize}} {
  list.Clear();
}

void QuadPainter::SetTransform(const glm::mat3& value) { transform = value; }

// A nested clip can only narrow the one around it. The rectangle is taken in canvas units,
// untouched by the transform.
void QuadPainter::PushClip(const Rect& canvasRect) { clips.push_back(clips.back().Overlap(canvasRect)); }

void QuadPainter::PopClip() {
  if (clips.size() > 1) clips.pop_back();
}

void QuadPainter::DrawSprite(const Sprite* sprite, const Rect& rect, const SpriteStyle& style) {
  const float fill = std::min(style.fill, 1.0f);
  // Written as a negation so that a fill that is not a number is turned away too.
  if (style.tint.a <= 0 || !(fill > 0) || rect.IsEmpty() || IsClippedAway(rect)) return;

  PictureCache::SpriteRaster raster{pictures.Solid(), 1, true};
  if (sprite) {
    const Vec2 stretch = rect.Size() / sprite->Size();
    // The corners of a sliced sprite keep their size however far its middle stretches, so the
    // border scale sets the resolution. Otherwise the more stretched axis decides: 100 by 50 drawn
    // at 200 by 200 asks for 4, not 2, at a pixel scale of 1.
    const Vec2 scale = PixelScale() * (style.sliced && sprite->IsSliced() ? Vec2(style.borderScale) : stretch);
    raster = pictures.Get(*sprite, std::max(scale.x, scale.y), density.x);
  }
  QuadState state = StateFor(raster.region, style.blend);
  state.grey = style.grey;
  // Such a sprite hides all before it, provided that its picture is opaque. While that is not
  // known, the list is kept whole and marked unsure, so that the caller can paint again.
  if (style.tint.a >= 1 && style.blend == Blend::Normal && fill == 1 && CoversCanvas(rect)) {
    const std::optional<bool> opaque = raster.IsOpaque();
    isUnsure = isUnsure || !opaque;
    if (opaque.value_or(false)) {
      list.Clear();
      HideWorld();
      state.mode = QuadState::Mode::Replace;
    }
  }

  const PackedColor color = Pack(style.tint, style.blend);
  if (style.fillMethod == FillMethod::Clockwise && fill < 1) return AddSweep(state, rect, raster.region, color, fill);

  const Rect shown = FilledPart(rect, style.fillMethod, fill);
  const auto [lines, shares] = Slice(sprite, rect, style);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      const Rect part = cell.Overlap(shown);
      // Skipping empty parts also keeps the division by the cell's size below from meeting zero.
      if (part.IsEmpty()) continue;
      const auto uv = [&, from = Vec2(shares[column].x, shares[row].y),
                       to = Vec2(shares[column + 1].x, shares[row + 1].y)](Vec2 point) {
        // Maps a point within the cell to the picture, so a partly filled cell is cropped and not
        // squeezed: halfway across the cell is halfway between its shares.
        return raster.region.At(glm::mix(from, to, (point - cell.min) / cell.Size()));
      };
      AddRect(state, part, {raster.region.texture, uv(part.min), uv(part.max)}, color, color);
    }
  }
}

void QuadPainter::DrawSpot(Spot spot, const Rect& rect, Color color, Blend blend) {
  if (color.a <= 0 || IsClippedAway(rect)) return;
  const TextureRegion& region = pictures.Get(spot);
  AddRect(StateFor(region, blend), rect, region, Pack(color, blend), Pack(color, blend));
}

void QuadPainter::DrawRibbon(std::span<const RibbonPoint> points, Blend blend) {
  const TextureRegion& region = pictures.Band();
  const QuadState state = StateFor(region, blend);
  std::array<QuadVertex, 2> previous{};
  Vec2 across(0);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const RibbonPoint& point = points[i];
    // The direction runs from the point before to the point after, and the ends use themselves for
    // the missing neighbour. Where the two coincide, the last direction is kept.
    const Vec2 along = points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
    if (glm::length(along) > 1e-5f) across = glm::normalize(Vec2(-along.y, along.x));
    // A width of 6 reaches 4 to each side, fading edges included.
    const Vec2 side = across * (point.width * 0.5f * kRibbonSpread);
    const PackedColor color = Pack(point.color, blend);
    const std::array edge{Vertex(point.position - side, region.At({0.5f, 0}), color),
                          Vertex(point.position + side, region.At({0.5f, 1}), color)};
    // Neighbouring quads share an edge, so bends leave no gaps.
    if (i > 0) list.Add(state, {previous[0], edge[0], edge[1], previous[1]});
    previous = edge;
  }
}

void QuadPainter::DrawText(std::span<const TextRun> runs, const TextStyle& style) {
  if (!(style.size * PixelScale().y >= 1)) return;
  // Each layer goes through all runs before the next begins, so that no run's shadow or outline
  // falls on the face of another.
  for (const TextLayer layer : {TextLayer::Shadow, TextLayer::Outline, TextLayer::Face}) {
    if (layer == TextLayer::Shadow && style.shadowOffset == Vec2(0)) continue;
    if (layer == TextLayer::Outline && style.outlineWidth <= 0) continue;
    for (const TextRun& run : runs) AddRun(run, style, layer);
  }
}

void QuadPainter::DrawCamera(const Camera& camera, const Rect& rect, Color tint) {
  const glm::ivec2 size = glm::round(rect.Size() * density);
  // These checks come before the source is called, so a view that would not show is not rendered.
  if (!cameraSource || size.x < 1 || size.y < 1 || IsClippedAway(rect)) return;
  const TextureRegion region{cameraSource(camera, size)};
  AddRect(StateFor(region, Blend::Normal), rect, region, Pack(tint), Pack(tint));
}

// The clip is part of the state, so a change of clip starts a new run. Its edges are rounded to
// whole pixels, and clips that share an edge meet without a gap.
QuadState QuadPainter::StateFor(const TextureRegion& region, Blend blend) const {
  const Rect& clip = clips.back();
  return {.texture = region.texture,
          .mode = blend == Blend::Light ? QuadState::Mode::Light : QuadState::Mode::Over,
          .clip = {pixelOrigin + glm::ivec2(clip.min * density + 0.5f),
                   pixelOrigin + glm::ivec2(clip.max * density + 0.5f)}};
}

// Maps the canvas to -1 to 1: x = 50 on a canvas 200 wide gives -0.5. The third row of the
// transform supplies depth, not perspective, and the clamp keeps the quad from being cut off by
// the near or far plane.
QuadVertex QuadPainter::Vertex(Vec2 point, Vec2 uv, PackedColor color) const {
  const Vec3 placed = transform * Vec3(point, 1);
  return {{Vec2(placed) / canvasSize * 2.0f - 1.0f, std::clamp(placed.z, -0.999f, 0.999f)}, uv, color};
}

// Gives the upright box around the transformed rectangle. Half sizes of 50 and 10 turned by a
// quarter reach 10 and 50.
Rect QuadPainter::OnCanvas(const Rect& rect) const {
  const Vec2 middle = transform * Vec3(rect.Center(), 1);
  const Vec2 half = rect.Size() * 0.5f;
  const Vec2 reach = glm::abs(Vec2(transform[0])) * half.x + glm::abs(Vec2(transform[1])) * half.y;
  return {middle - reach, middle + reach};
}

bool QuadPainter::IsClippedAway(const Rect& rect) const { return OnCanvas(rect).Overlap(clips.back()).IsEmpty(); }

bool QuadPainter::CoversCanvas(const Rect& rect) const {
  const Vec2 covered = OnCanvas(rect).Overlap(clips.back()).Size();
  // The box around a turned or slanted rectangle is larger than the rectangle, so it would prove
  // nothing about covering the corners.
  const bool upright = transform[0].y == 0 && transform[1].x == 0;
  return upright && glm::all(glm::greaterThan(covered, canvasSize - 0.5f));
}

void QuadPainter::AddRect(const QuadState& state, const Rect& rect, const TextureRegion& region, PackedColor bottom,
                          PackedColor top) {
  list.Add(state,
           {Vertex(rect.min, region.bottomLeft, bottom), Vertex({rect.max.x, rect.min.y}, region.At({1, 0}), bottom),
            Vertex(rect.max, region.topRight, top), Vertex({rect.min.x, rect.max.y}, region.At({0, 1}), top)});
}

// Adds a quad for each quarter begun, clockwise from the top: the centre, the quarter's start, the
// rectangle's corner and the quarter's end. Points past the share collapse onto its end, so a
// share of 0.3 gives one full quarter and a sliver.
void QuadPainter::AddSweep(const QuadState& state, const Rect& rect, const TextureRegion& region, PackedColor color,
                           float share) {
  const auto at = [&](Vec2 point) { return Vertex(rect.min + point * rect.Size(), region.At(point), color); };
  const auto onEdge = [&](float turns) {
    const float angle = std::min(turns, share) * glm::two_pi<float>();
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the longer component pushes the point from the circle out to the edge: an eighth
    // of a turn lands on the corner.
    return at(0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  for (int quarter = 0; quarter < 4 && quarter < share * 4; ++quarter) {
    const float start = quarter / 4.0f;
    list.Add(state, {at(Vec2(0.5f)), onEdge(start), onEdge(start + 0.125f), onEdge(start + 0.25f)});
  }
}

void QuadPainter::AddRun(const TextRun& run, const TextStyle& style, TextLayer layer) {
  if (run.color.a <= 0) return;
  const Font& font = style.font ? *style.font : Font::Default();
  const bool isFace = layer == TextLayer::Face;
  Color ink = layer == TextLayer::Shadow ? style.shadowColor : style.outlineColor;
  // Outline and shadow overlap, so they must fade faster than the face if it is not to turn dark.
  ink.a *= run.color.a * run.color.a;
  const auto colorAt = [&](float height) {
    if (!isFace || !run.bottomColor) return Pack(isFace ? run.color : ink);
    // The gradient runs from the baseline to the height of capitals, so letters of different
    // heights agree in colour at the same height.
    return Pack(Lerp(*run.bottomColor, run.color, height / font.CapHeight(1)));
  };

  const float pixelSize = style.size * PixelScale().y;
  Vec2 pen = run.position + (layer == TextLayer::Shadow ? style.shadowOffset : Vec2(0));
  for (std::string_view rest = run.text; !rest.empty();) {
    const char32_t character = TakeCharacter(rest);
    const auto& [region, bounds] =
        pictures.Get(font, character, pixelSize, isFace ? 0 : style.outlineWidth / style.size);
    const Rect rect{pen + bounds.min * style.size, pen + bounds.max * style.size};
    if (!IsClippedAway(rect)) {
      AddRect(StateFor(region, Blend::Normal), rect, region, colorAt(bounds.min.y), colorAt(bounds.max.y));
    }
    // The pen moves on for clipped characters too, or those after them would shift. The advance
    // ignores the outline, which keeps the layers aligned.
    pen.x += font.Advance(character, style.size);
  }
}

}  // namespace engine
