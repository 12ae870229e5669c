#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"

namespace Palvanteer {

/// From `amount` up, a number is shown as a multiple of it, with the suffix.
struct CurrencyDisplaySettings {
  std::string suffix;
  float amount = 1;

  void Describe(engine::Fields& fields) {
    fields.Required("suffix", suffix);
    fields.Required("amount", amount);
  }
};

struct GameCurrencySettings : engine::Asset {
  /// In ascending order.
  std::vector<CurrencyDisplaySettings> currencyDisplaySettings;

  void Describe(engine::Fields& fields) override { fields("currencyDisplaySettings", currencyDisplaySettings); }
};

}  // namespace Palvanteer
