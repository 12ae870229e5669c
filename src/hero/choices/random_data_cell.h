#pragma once

#include <map>
#include <vector>

namespace Scripts {

/// One row of the level-up table.
struct RandomDataCell {
  /// As the player counts: the first level-up reaches 2.
  int LevelIndex = 0;
  /// A level-up draws from one of these lists of ability indexes, in which a repetition is a greater chance.
  std::vector<std::vector<int>> RandomArrays;
};

/// The rows of each world, in the table's order.
using LevelAbilityDictionary = std::map<int, std::vector<RandomDataCell>>;

}  // namespace Scripts
