/*
 * Builds the transforms with which flat things are painted in the world, either lying on the floor
 * or facing the camera, and paints the common shadow with the first kind.
 */
#include "engine/render/drawable.h"

#include "engine/assets/fields.h"

namespace engine {
namespace {

constexpr Color kShadowColor = Color::Rgb(0x181f3c, 0.45f);
constexpr Vec2 kShadowShape{2.3f, 1.7f};
/// As far as a figure's lean carries its weight.
constexpr Vec3 kShadowOffset{0.04f, 0, 0.08f};

}  // namespace

void Drawable::Describe(Fields& fields) { fields("order", order); }

void Drawable::DrawShadow(Painter& painter, const View& view, Vec3 above, float radius, float opacity) {
  // The height is dropped, so the shadow of something in the air stays on the floor.
  painter.SetTransform(OnFloor(view, Vec3(above.x, 0, above.z) + kShadowOffset));
  painter.DrawSpot(Spot::Shadow, Rect::Around({}, kShadowShape * radius),
                   kShadowColor.WithAlpha(kShadowColor.a * opacity), Blend::Normal);
}

glm::mat3 Drawable::OnFloor(const View& view, Vec3 position, Vec3 forward, Vec2 scale) {
  const Vec3 along = Normalized(Vec3(forward.x, 0, forward.z));
  return view.Plane(Lifted(position, view), Vec3(along.z, 0, -along.x) * scale.x, along * scale.y);
}

glm::mat3 Drawable::Turned(const View& view, Vec3 position, Vec2 direction, Vec2 scale) {
  Vec2 x = Normalized(direction);
  // Without a direction both axes would shrink to nothing, so x points right.
  if (x == Vec2(0)) x = {1, 0};
  // y is x turned a quarter to the left: a direction of (0, 1) sends x up and y left.
  return view.Plane(position, (view.right * x.x + view.up * x.y) * scale.x,
                    (view.up * x.x - view.right * x.y) * scale.y);
}

}  // namespace engine
