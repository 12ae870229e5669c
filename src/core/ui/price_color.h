#pragma once

#include "engine/math/color.h"

namespace Palvanteer {

/// White for a price that can be paid, else a red that still reads on the interface's dark stone.
constexpr engine::Color PriceColor(bool isAffordable) {
  return isAffordable ? engine::kWhite : engine::Color::Rgb(0xFF5A6B);
}

}  // namespace Palvanteer
