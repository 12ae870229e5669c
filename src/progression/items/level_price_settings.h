#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"

namespace Scripts {

/// What each level costs to leave: coins in x, scrolls or crystals in y.
struct LevelPriceSettings : engine::Asset {
  std::vector<engine::Vec2> priceSettings;

  void Describe(engine::Fields& fields) override { fields.Required("priceSettings", priceSettings); }
};

struct ItemLevelUpgradeSettings : LevelPriceSettings {};
struct HeroLevelUpgradeSettings : LevelPriceSettings {};

}  // namespace Scripts
