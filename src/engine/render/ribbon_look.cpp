/*
 * Turns points of the world into a flat ribbon whose width and colour run from start to end, with
 * an optional white core on top.
 */
#include "engine/render/ribbon_look.h"

#include <vector>

#include "engine/assets/fields.h"

namespace engine {

void RibbonLook::Describe(Fields& fields) {
  fields("width", width);
  fields("endWidth", endWidth);
  fields("color", color);
  fields("endColor", endColor);
  fields("core", core);
  fields("blend", blend);
}

void RibbonLook::Draw(Painter& painter, const View& view, std::span<const Vec3> points) const {
  // Also keeps the division below from being by zero.
  if (points.size() < 2) return;
  std::vector<RibbonPoint> ribbon;
  ribbon.reserve(points.size());
  for (const Vec3& point : points) {
    // The size before the push is the point's index: three points give 0, 0.5 and 1.
    const float along = static_cast<float>(ribbon.size()) / (points.size() - 1);
    ribbon.push_back({view.Flatten(point), Lerp(width, endWidth.value_or(width), along),
                      Lerp(color, endColor.value_or(color), along)});
  }
  painter.SetTransform(view.Facing(Vec3(0)));
  painter.DrawRibbon(ribbon, blend);
  if (core <= 0) return;
  // Keeps the alpha, so the core fades with the ribbon.
  for (RibbonPoint& point : ribbon) point = {point.position, point.width * core, kWhite.WithAlpha(point.color.a)};
  painter.DrawRibbon(ribbon, blend);
}

}  // namespace engine
