#pragma once

#include <string>
#include <vector>

#include "progression/items/item_types.h"

namespace engine {
class Fields;
}

namespace Scripts {

/// An extra bonus of one particular item.
struct ItemBonus {
  std::string BonusName;
  EquipmentBonusType Bonus{};
  float BonusValue = 0;
  std::string BonusValuePrefix;
  std::string BonusValueSuffix;

  void Describe(engine::Fields& fields);
  bool operator==(const ItemBonus&) const = default;
};

/// A line of text for each bonus.
std::string BonusLines(const std::vector<ItemBonus>& bonuses);

}  // namespace Scripts
