#pragma once

#include <bitset>
#include <cstddef>

namespace Scripts {

/// The eight neighbours of a cell.
enum class WaterSideType { Top, Down, Left, Right, TopLeft, TopRight, DownLeft, DownRight };

/// Some of a cell's neighbours.
class Sides {
 public:
  void Add(WaterSideType side) { sides.set(std::size_t(side)); }
  bool Has(WaterSideType side) const { return sides.test(std::size_t(side)); }

 private:
  std::bitset<8> sides;
};

}  // namespace Scripts
