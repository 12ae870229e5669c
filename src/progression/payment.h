#pragma once

#include "engine/math/color.h"
#include "engine/scene/listener.h"

namespace Scripts {

/// How a price in coins is being met: by the coins themselves, or by gems that have been taken in their place.
struct Payment {
  /// Calls back at once when the player has the coins. Otherwise it offers to take gems, and calls back only if the
  /// player agrees.
  static void Request(float price, engine::Listener<const Payment&> onAgreed);

  /// The currency's name in analytics events.
  const char* CurrencyType() const { return isInGems ? "gems" : "coins"; }
  void TakeCoins() const;

  bool isInGems = false;
  float coins = 0;
  int gems = 0;
};

/// White for a price that the coins held cover, otherwise red.
engine::Color CoinPriceColor(float price);

}  // namespace Scripts
