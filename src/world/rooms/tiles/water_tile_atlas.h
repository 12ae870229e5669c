#pragma once

#include <array>

#include "engine/assets/sprite.h"
#include "world/rooms/tiles/water_side_type.h"

namespace Scripts {

/// A theme's pictures of water, one for each arrangement of banks around a cell. Any that it does not name is
/// made from its sheet: an SVG with every bank, each hidden and in a class of its own.
class WaterTileAtlas : public engine::Asset {
 public:
  static constexpr std::size_t kSpriteCount = 43;

  /// The name of the field that serves a cell with water on those sides. It is empty for the four arrangements that
  /// have no picture: water on all four sides and on exactly one diagonal.
  static std::string_view NameFor(Sides water);

  void Describe(engine::Fields& fields) override;
  void Read(const engine::Node& node) override;
  /// Null where `NameFor` is empty.
  engine::Sprite* SpriteFor(Sides water) const;

 private:
  std::array<engine::Ref<engine::Sprite>, kSpriteCount> sprites;
  engine::Ref<engine::Sprite> sheet;
  /// CSS that gives the sheet the theme's colours.
  std::string style;
  std::array<engine::Sprite, kSpriteCount> madeSprites;
};

}  // namespace Scripts
