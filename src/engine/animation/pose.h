#pragma once

#include "engine/math/vectors.h"

namespace engine {

/// How far a clip has taken a part or an object from its rest, along its own axes.
struct Pose {
  Vec3 offset{0};
  /// Pitch, yaw and roll.
  Vec3 turn{0};
  float scale = 1;
  /// Makes it taller and as much thinner as keeps its volume.
  float stretch = 1;
  /// Makes it taller and nothing else.
  float height = 1;
  float alpha = 1;

  /// Lays another pose over this one.
  void Add(const Pose& other);
  /// The pose part of the way to `other`, turning the short way round.
  Pose BlendedTo(const Pose& other, float share) const;

  Vec3 ScaleByAxis() const;
  Mat4 Matrix() const;
};

}  // namespace engine
