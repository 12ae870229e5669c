#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/render/font.h"

namespace engine {

/// Outlined text in the world. It faces the camera, is centred on its object and scales with it; lines end at '\n'.
class WorldText : public Drawable {
 public:
  WorldText() { order = kUsualOrder; }

  const std::string& Text() const { return text; }
  void SetText(std::string value) { text = std::move(value); }
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  /// In world units.
  float FontSize() const { return fontSize; }
  void SetFontSize(float value) { fontSize = value; }
  void SetFont(Ref<Font> value) { font = std::move(value); }
  /// The width and height that it is drawn with at a scale of 1, outline and shadow included, in world units.
  Vec2 Extent() const;

  void Describe(Fields& fields) override;
  void Draw(Painter& painter, const View& view, DrawStage stage) override;

 private:
  static constexpr int kUsualOrder = 100;

  std::string text;
  Ref<Font> font;
  float fontSize = 0.5f;
  Color color;
  /// A share of the size.
  float outline = 0.12f;
  /// Painted on the floor, under the figures.
  bool onGround = false;
};

}  // namespace engine
