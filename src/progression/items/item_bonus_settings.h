#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "progression/items/item_types.h"

namespace Scripts {

/// An authored bonus.
struct ItemBonusValue {
  std::string bonusName;
  EquipmentBonusType bonus{};
  float bonusValue = 0;
  std::string bonusValuePrefix;
  std::string bonusValueSuffix;

  void Describe(engine::Fields& fields);
};

/// The extra bonuses that an item could be given.
struct ItemBonusSettings : engine::Asset {
  std::vector<ItemBonusValue> itemBonusValues;

  void Describe(engine::Fields& fields) override;
};

}  // namespace Scripts
