#pragma once

#include <map>
#include <string>

namespace playtest {

/// All that the player of the started game owns, at one moment.
struct Belongings {
  static Belongings Now();

  /// One line, which is the same for equal belongings. Energy is left out, since time alone changes it.
  std::string ToText() const;
  int ItemWorth() const;

  /// Coins, gems, keys, revives and materials.
  std::map<std::string, double> amounts;
  /// By name, worn or not, and counted in the common items that they were fused from: a fusion changes nothing here.
  std::map<std::string, int> items;
  int itemLevels = 0;
  int energy = 0;
};

}  // namespace playtest
