#pragma once

#include "engine/render/listed.h"
#include "engine/render/painter.h"
#include "engine/render/view.h"

namespace engine {

enum class DrawStage {
  /// Before the figures, and hidden by scenery in front: shadows, rings and markers.
  Ground,
  /// After the figures, over everything but the interface.
  Air,
};

/// A flat thing in the world. Those of a stage are painted by rising `order`.
class Drawable : public Listed<Drawable> {
 public:
  int Order() const { return order; }
  /// Whether it is part of the standing scenery, which is drawn once and kept.
  virtual bool IsBaked() const { return false; }

  void Describe(Fields& fields) override;
  /// Called once for each stage and camera. It must change nothing that the game can read.
  virtual void Draw(Painter& painter, const View& view, DrawStage stage) = 0;

  /// A soft shadow on the floor under a place. `opacity` is a share of a figure's.
  static void DrawShadow(Painter& painter, const View& view, Vec3 above, float radius, float opacity);

 protected:
  /// Moves a place on the floor towards the camera, so that the floor's own depth does not hide it.
  static Vec3 Lifted(Vec3 position, const View& view) { return position - view.forward * 0.09f; }
  /// The painter's transform for lying flat, with y along `forward`.
  static glm::mat3 OnFloor(const View& view, Vec3 position, Vec3 forward = kForward, Vec2 scale = Vec2(1));
  /// The painter's transform for facing the camera, with x along `direction`, which is on the canvas.
  static glm::mat3 Turned(const View& view, Vec3 position, Vec2 direction, Vec2 scale = Vec2(1));

  int order = 0;
};

}  // namespace engine
