#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

struct RayHit {
  Collider* collider;
  Vec3 point;
  Vec3 normal;
  float distance;
};

/// Questions to the physical world, and the switches between its layers.
///
/// A ray meets triggers too, but never a collider that it starts inside. Its direction need not have length 1.
class Physics {
 public:
  static std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, float length,
                                       LayerMask layers = LayerMask::All());
  /// The nearest comes first.
  static std::vector<RayHit> RaycastAll(const Vec3& origin, const Vec3& direction, float length,
                                        LayerMask layers = LayerMask::All());
  /// The colliders whose upright bounds overlap the box.
  static std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfSize, LayerMask layers);

  static void IgnoreLayerCollision(int layer, int otherLayer, bool ignore = true);
  static bool LayersTouch(int layer, int otherLayer);

  /// Queries see colliders where they stood at the frame's first query, or after the latest step. This makes them see
  /// what has moved since.
  static void SyncPoses();
  /// The application's step.
  static void Step();
};

}  // namespace engine
