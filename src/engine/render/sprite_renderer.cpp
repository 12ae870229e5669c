/*
 * Works out where a sprite stands on the canvas and paints it there. Placement turns the object's
 * position, scale and facing, with the time for pulse and spin, into a transform; Draw and
 * IsLevelWith both use it together with Bounds, whose origin is the pivot. Draw is called for each
 * stage and paints the sprite only in the one that suits its facing.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr float kSpriteUnits = 100;
constexpr float kPulseRadiansPerSecond = 7;
constexpr float kShadowOpacity = 0.6f;

}  // namespace

// A size that was set wins, then the sprite's own, then 1 by 1. A sprite of 64 by 128 units comes
// out as 0.64 by 1.28.
Vec2 SpriteRenderer::Size() const { return size.value_or(sprite ? sprite->Size() / kSpriteUnits : Vec2(1)); }

void SpriteRenderer::SetAlphaCutoff(float value) { alphaCutoff = std::clamp(value, 0.0f, 1.0f); }

glm::mat3 SpriteRenderer::Placement(const View& view) const {
  const Object& object = Owner();
  const Vec3 position = object.DrawnPosition();
  Vec3 scale = object.Scale();
  // A pulse of 0.1 swings the scale between 0.9 and 1.1. The shadow in Draw takes the object's
  // scale without it.
  if (pulse != 0) scale *= 1 + pulse * static_cast<float>(std::sin(Time::SinceStart() * kPulseRadiansPerSecond));

  glm::mat3 placement;
  switch (facing) {
    case Facing::Camera: placement = view.Facing(position, scale); break;
    // The sprite's right side lies along the object's forward, so its width takes the scale's z.
    // On the floor it is the top that points forward, and z goes to the height.
    case Facing::Heading: placement = Turned(view, position, view.Flatten(object.Forward()), {scale.z, scale.x}); break;
    case Facing::Floor: placement = OnFloor(view, position, object.Forward(), {scale.x, scale.z}); break;
  }
  if (roll == 0 && spin == 0) return placement;
  // Whole turns are dropped before the narrowing to float, so the angle stays fine-grained however
  // long the game runs: a spin of 90 after 5 seconds is 450, which becomes 90.
  const float angle = glm::radians(roll + static_cast<float>(std::fmod(spin * Time::SinceStart(), 360)));
  // Multiplied from the right, the turn happens in the sprite's own plane and about its pivot,
  // before it is placed.
  return placement * glm::mat3_cast(glm::angleAxis(angle, kForward));
}

bool SpriteRenderer::IsLevelWith(const View& view) const {
  const glm::mat3 placement = Placement(view);
  const float middle = (placement * Vec3(Bounds().Center(), 1)).y;
  // Half the height that the turned box covers on the canvas. A sprite of 2 by 1 on its side at a
  // zoom of 50 gets it all from its width: 50 * 2 * 0.5 = 50.
  const float reach = glm::dot(glm::abs(Vec2(placement[0].y, placement[1].y)), Size() * 0.5f);
  return middle + reach > 0 && middle - reach < view.canvasSize.y;
}

void SpriteRenderer::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("sprite", sprite);
  fields("color", color);
  fields("size", size);
  fields("pivot", pivot);
  fields("facing", facing);
  fields("blend", blend);
  fields("alphaCutoff", alphaCutoff);
  fields("fillMethod", fillMethod);
  fields("roll", roll);
  fields("spin", spin);
  fields("pulse", pulse);
  fields("shadow", shadow);
  fields("baked", baked);
}

void SpriteRenderer::Draw(Painter& painter, const View& view, DrawStage stage) {
  if (!sprite) return;
  if (stage == DrawStage::Ground && shadow > 0) {
    // This comes before the facing test, so upright sprites drop a shadow in the ground stage too,
    // though they are painted later.
    DrawShadow(painter, view, Owner().DrawnPosition(), shadow * Owner().Scale().x, kShadowOpacity * color.a);
  }
  if ((stage == DrawStage::Ground) != (facing == Facing::Floor)) return;
  painter.SetTransform(Placement(view));
  SpriteStyle style{.tint = color,
                    .sliced = sprite->IsSliced(),
                    .borderScale = 1 / kSpriteUnits,
                    .fill = 1 - alphaCutoff,
                    .fillMethod = fillMethod,
                    .blend = blend};
  if (repeats == 1) return painter.DrawSprite(sprite.Get(), Bounds(), style);

  // With repeats at 2.5, each copy is 1/2.5 of the height and three are drawn from the bottom up,
  // the last with a fill of 0.5. The fill set above from the cutoff is replaced here, and at 0
  // repeats nothing is drawn.
  const Vec2 copySize = Size() / Vec2(1, repeats);
  style.fillMethod = FillMethod::FromBottom;
  for (int copy = 0; float(copy) < repeats; ++copy) {
    const Vec2 corner = -pivot * Size() + Vec2(0, copySize.y * float(copy));
    style.fill = std::min(repeats - float(copy), 1.0f);
    painter.DrawSprite(sprite.Get(), {corner, corner + copySize}, style);
  }
}

}  // namespace engine
