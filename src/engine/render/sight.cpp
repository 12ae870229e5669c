/*
 * Collects what one camera sees in a frame and paints the flat part of it. Sight::Of walks the
 * models, the scenery and the drawables, and AddFigure and AddScenery both pass their meshes on to
 * AddGlows. Positions are turned into world space on the way in, so Paint and PaintLamps need only
 * the lists and the view. The lists hold plain pointers to drawables and sprites, so a Sight must
 * not be used after those are gone.
 */
#include "engine/render/sight.h"

#include <algorithm>
#include <cmath>

#include "engine/models/model.h"
#include "engine/render/camera.h"
#include "engine/render/scenery.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

namespace engine {
namespace {

/// How far beyond its resting shape a clip may throw a figure's parts, in world units.
constexpr float kPoseAllowance = 1.5f;
/// The share of a lamp's light that is added whatever colour it falls on.
constexpr float kLampHaze = 0.22f;
constexpr float kFlicker = 0.1f;

Color ColorOf(Vec3 rgb, float alpha) { return {rgb.r, rgb.g, rgb.b, alpha}; }

void AddGlows(Sight& sight, const MeshInstance& instance) {
  for (MeshGlow glow : instance.mesh->glows) {
    const Vec3 center = instance.ToWorld(glow.position, glow.part);
    // A point one unit to the right is carried through the same transform, and its distance from
    // the centre is the scale: in a mesh drawn at twice its size a radius of 0.5 becomes 1. The
    // loop works on a copy, so the mesh's own glow stays as it was.
    glow.radius *= glm::distance(center, instance.ToWorld(glow.position + kRight, glow.part));
    glow.position = center;
    // The place is mixed into the phase so that neighbouring instances do not flicker in step. The
    // two sines sum to between -2 and 2, which keeps the strength within 0.8 to 1.2 of its usual
    // value.
    const double phase = Time::SinceStart() * 9 + instance.Center().x * 3 + instance.Center().z * 5;
    glow.strength *= instance.tint.a * (1 + kFlicker * static_cast<float>(std::sin(phase) + std::sin(phase * 1.7)));
    if (glow.radius > 0 && sight.view.Sees(center, glow.radius)) sight.glows.push_back(glow);
  }
}

void AddFigure(Sight& sight, Model& model) {
  MeshInstance figure{.mesh = model.GetMesh(), .tint = model.Tint(), .flash = model.FlashColor()};
  if (!figure.mesh || figure.tint.a <= 0) return;
  figure.matrix = model.DrawMatrix();
  // The shadow is added before the view test, so a figure that is itself out of view still has
  // one.
  if (model.ShadowRadius() > 0) {
    sight.shadows.push_back(
        {model.Owner().DrawnPosition(), model.ShadowRadius() * model.Owner().Scale().x, figure.tint.a});
  }
  const float reach = std::max(figure.Reach(sight.view.up), figure.Reach(sight.view.right)) + kPoseAllowance;
  if (!sight.view.Sees(figure.Center(), reach)) return;
  // The pose is fetched only for figures in view, and before AddGlows, which places each glow by
  // its part.
  figure.parts = model.PartMatrices();
  sight.figures.push_back(figure);
  AddGlows(sight, figure);
}

void AddScenery(Sight& sight, const MeshInstance& piece) {
  sight.scenery.push_back(piece);
  AddGlows(sight, piece);
  for (MeshLight lamp : piece.mesh->lights) {
    lamp.position = piece.ToWorld(lamp.position, 0);
    sight.lamps.push_back(lamp);
  }
}

}  // namespace

Sight Sight::Of(const Camera& camera, const View& view) {
  Sight sight{.view = view, .background = camera.BackgroundColor()};
  for (Model* model : Model::All()) {
    if (camera.Sees(model->Owner())) AddFigure(sight, *model);
  }
  for (Scenery* scenery : Scenery::All()) {
    if (!camera.Sees(scenery->Owner())) continue;
    for (const MeshInstance& piece : scenery->Pieces()) {
      // Scenery far to the side belongs to another camera's stage.
      const float across = std::abs(view.Flatten(piece.Center()).x - view.center.x);
      // Only the sideways distance counts, since scenery is not limited to the view. With a half
      // width of 8 and a reach of 1, a piece is kept while its centre is less than 17 from the
      // middle.
      if (across < 2 * view.HalfSize().x + piece.Reach(view.right)) AddScenery(sight, piece);
    }
  }

  std::vector<Drawable*> drawables = Drawable::All();
  // The sort is stable, so drawables of equal order keep their sequence from one frame to the next
  // as long as the list does. Both lists below inherit it.
  std::ranges::stable_sort(drawables, {}, &Drawable::Order);
  for (Drawable* drawable : drawables) {
    if (!camera.Sees(drawable->Owner())) continue;
    if (!drawable->IsBaked()) {
      sight.drawables.push_back(drawable);
    } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(drawable)) {
      sight.bakedSprites.push_back(sprite);
    }
  }
  return sight;
}

void Sight::Paint(Painter& painter, DrawStage stage) const {
  // Shadows go down before the ground drawables and so lie under them; in the other stage the
  // glows come before the drawables.
  if (stage == DrawStage::Ground) {
    for (const Shadow& shadow : shadows)
      Drawable::DrawShadow(painter, view, shadow.position, shadow.radius, shadow.opacity);
  } else {
    for (const MeshGlow& glow : glows) {
      painter.SetTransform(view.Facing(glow.position));
      painter.DrawSpot(Spot::Glow, Rect::Around({}, Vec2(2 * glow.radius)), ColorOf(glow.color, glow.strength),
                       Blend::Additive);
    }
  }
  for (Drawable* drawable : drawables) drawable->Draw(painter, view, stage);
}

void Sight::PaintLamps(Painter& painter) const {
  // Every lamp is laid with Blend::Light before any haze is added, so no lamp's light falls on
  // another's haze. A lamp of strength 1 adds a haze of 0.22.
  for (const Blend blend : {Blend::Light, Blend::Additive}) {
    for (const MeshLight& lamp : lamps) {
      const float strength = lamp.strength * (blend == Blend::Light ? 1 : kLampHaze);
      painter.SetTransform(view.Facing(lamp.position));
      painter.DrawSpot(Spot::Glow, Rect::Around({}, Vec2(2 * lamp.radius)), ColorOf(lamp.color, strength), blend);
    }
  }
}

}  // namespace engine
