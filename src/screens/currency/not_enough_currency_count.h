#pragma once

#include "engine/scene/listener.h"

namespace Scripts {

/// What the panel for missing coins is opened with.
struct NotEnoughCurrencyCount {
  /// The whole price in coins, which gems can replace.
  float CurrencyCount = 0;
  /// Completes the purchase, given the gems that the panel took.
  engine::Listener<int> PurchaseCallBack;
};

}  // namespace Scripts
