#pragma once

#include "engine/assets/map_image.h"
#include "engine/math/vectors.h"

namespace Scripts {

/// Where things stand in the room of a map, in its shell's space. The room is centred on the origin.
class RoomLayout {
 public:
  /// A cell is 1 wide.
  static constexpr float kCellDepth = 1.25f;

  explicit RoomLayout(const engine::MapImage& map) : width(map.Width()), height(map.Height()) {}

  /// The z of the front wall; the back wall is as far on the other side.
  float HalfDepth() const { return float(height) * kCellDepth / 2; }
  /// Row 0 is at the hero's end.
  engine::Vec3 Cell(int x, int y) const { return {x - width / 2, 0, float(y) * kCellDepth + 0.7f - HalfDepth()}; }

  engine::Vec3 HeroStart() const { return {0, 0, 2 - HalfDepth()}; }
  engine::Vec3 Angel() const { return {0, 0.5f, 0}; }
  engine::Vec3 Figure() const { return {0, 0.5f, float(height) / 2 - 2}; }
  engine::Vec3 Mimic() const { return {0, 0, HalfDepth() - 2}; }
  engine::Vec3 TutorialText() const { return {0, 0.1f, 4 - float(height) / 2}; }

  /// The path grid's size, in nodes a unit apart.
  int GridWidth() const { return width; }
  int GridDepth() const { return height + 8; }

 private:
  int width;
  int height;
};

}  // namespace Scripts
