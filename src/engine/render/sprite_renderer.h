#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/drawable.h"

namespace engine {

/// Shows a sprite in the world, scaled with its object. With no sprite it shows nothing.
class SpriteRenderer : public Drawable {
 public:
  enum class Facing {
    /// Upright on the screen.
    Camera,
    /// Towards the camera, with its right side pointing where the object does: for things that fly.
    Heading,
    /// Flat on the ground, under the figures, with its top pointing where the object does.
    Floor,
  };

  Sprite* GetSprite() const { return sprite.Get(); }
  void SetSprite(Ref<Sprite> value) { sprite = std::move(value); }
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  /// In world units, before the object's scale. Unless it is set, 100 of the sprite's units make one.
  Vec2 Size() const;
  void SetSize(Vec2 value) { size = value; }
  /// The share that is cut away from the right, as in a bar that empties. It is held to 0..1.
  float AlphaCutoff() const { return alphaCutoff; }
  void SetAlphaCutoff(float value);
  /// How many times the sprite fits its height. The topmost copy may be cut short.
  void SetRepeats(float value) { repeats = value; }

  bool IsBaked() const override { return baked; }
  /// The painter's transform for it.
  glm::mat3 Placement(const View& view) const;
  /// Whether any of it falls between the view's top and bottom.
  bool IsLevelWith(const View& view) const;

  void Describe(Fields& fields) override;
  void Draw(Painter& painter, const View& view, DrawStage stage) override;

 private:
  Rect Bounds() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }

  Ref<Sprite> sprite;
  Color color;
  std::optional<Vec2> size;
  Vec2 pivot{0.5f};
  Facing facing = Facing::Camera;
  Blend blend = Blend::Normal;
  float alphaCutoff = 0;
  float repeats = 1;
  FillMethod fillMethod = FillMethod::FromLeft;
  /// Degrees, anticlockwise, and degrees a second.
  float roll = 0;
  float spin = 0;
  /// By what share it swells and shrinks, about once a second.
  float pulse = 0;
  /// The radius of a shadow on the floor under it.
  float shadow = 0;
  bool baked = false;
};

}  // namespace engine
