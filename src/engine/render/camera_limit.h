#pragma once

#include "engine/render/listed.h"

namespace engine {

/// A place that the top or the bottom edge of a following camera's picture does not pass.
class CameraLimit : public Listed<CameraLimit> {
 public:
  enum class Edge { Top, Bottom };

  /// The nearest height to `center`, along `up`, at which a picture stays within all limits. One that is too tall for
  /// them is centred between them.
  static float Confine(float center, float halfHeight, Vec3 up);

  void Describe(Fields& fields) override;

 private:
  Edge edge = Edge::Top;
};

}  // namespace engine
