#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Scripts {

/// A piece of a saw's track, which shows a start, a middle or an end by the pieces that it touches.
class DynamicSawTile : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Puts out its feelers for the neighbouring pieces.
  void SetLevelGenerator();
  /// Turns its picture to these Euler angles.
  void SetTile(const engine::Vec3& angles) const;
  /// Counts a neighbour; the second makes it a middle piece.
  void SetMiddleTile();
  void SetEndTile();

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void Trace(int step) const;

  engine::Ref<engine::SpriteRenderer> tileMeshRenderer;
  std::vector<engine::Ref<engine::Object>> collidersToEnable;
  engine::Ref<engine::Sprite> endTile;
  engine::Ref<engine::Sprite> startTile;
  engine::Ref<engine::Sprite> middleTile;
  int triggeredCount = 0;
};

/// A track piece's feeler: it lines its piece up with the one that it finds, and tells that one of its neighbour.
class SawTileTrigger : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<DynamicSawTile> sawTile;
  engine::Vec3 zEulerAngle;
};

}  // namespace Scripts
