#pragma once

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/math/vectors.h"

namespace engine {

/// An orthographic look at the world: where each of its points falls on a painter's canvas.
struct View {
  /// How far before and behind `depthOrigin` things are still drawn.
  static constexpr float kDepthRange = 200;

  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};
  /// The middle of the picture, in world units along `right` and `up`.
  Vec2 center{0};
  /// In world units along `forward`.
  float depthOrigin = 0;
  /// Canvas units to a world unit.
  float zoom = 1;
  Vec2 canvasSize{1};

  /// World units along `right` and `up`.
  Vec2 Flatten(Vec3 world) const { return {glm::dot(world, right), glm::dot(world, up)}; }
  /// Half the width and height of what is seen, in world units.
  Vec2 HalfSize() const { return canvasSize * 0.5f / zoom; }

  /// A place on the canvas, with the depth from -1 to 1 as z. Depth does not depend on `center`, so a picture's
  /// depths stay true while the view scrolls.
  Vec3 ToCanvas(Vec3 world) const {
    return DirectionToCanvas(world) + Vec3(canvasSize * 0.5f - center * zoom, -depthOrigin / kDepthRange);
  }
  Vec3 DirectionToCanvas(Vec3 direction) const {
    return {Flatten(direction) * zoom, glm::dot(direction, forward) / kDepthRange};
  }

  /// The painter's transform for drawing on a plane in the world.
  glm::mat3 Plane(Vec3 origin, Vec3 xAxis, Vec3 yAxis) const {
    return {DirectionToCanvas(xAxis), DirectionToCanvas(yAxis), ToCanvas(origin)};
  }
  /// The painter's transform for drawing in world units, facing the camera.
  glm::mat3 Facing(Vec3 origin, Vec2 scale = Vec2(1)) const { return Plane(origin, right * scale.x, up * scale.y); }

  bool Sees(Vec3 world, float radius) const {
    const Vec2 beyond = glm::abs(Flatten(world) - center) - HalfSize();
    return beyond.x < radius && beyond.y < radius;
  }
};

}  // namespace engine
