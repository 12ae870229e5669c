#pragma once

#include <array>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Scripts {

/// A shell's own trimmings: what lies along its bottom edge, where its room number hangs, and scenery that can change
/// with every ten rooms.
class LocationDecorations : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Shows one of the presets, and dresses the scenery for the current room. Beyond room 40 the sprites stay.
  void ChangeTextures();

 private:
  using Sprites = std::vector<engine::Ref<engine::Sprite>>;
  using Renderers = std::vector<engine::Ref<engine::SpriteRenderer>>;

  struct SpriteSet {
    Sprites differentSprites;
    engine::Ref<engine::Sprite> leftCutTree;
    engine::Ref<engine::Sprite> rightCutTree;
    engine::Ref<engine::Sprite> wholeTree;
    Sprites locationLeaves;
  };

  void OnEnable() override;
  void OnDisable() override;

  /// Draws a sprite for each renderer.
  static void Dress(const Renderers& renderers, const Sprites& choices);

  engine::Vec3 roomIndexPosition;
  engine::Ref<engine::Object> roomIndexHolder;
  engine::Ref<engine::Object> bottomObject;
  std::vector<engine::Ref<engine::Object>> presets;
  std::array<SpriteSet, 3> sets;
  Renderers availableSprites;
  Renderers leaves;
  Renderers leftCutTree;
  Renderers rightCutTree;
  Renderers wholeTrees;
};

}  // namespace Scripts
