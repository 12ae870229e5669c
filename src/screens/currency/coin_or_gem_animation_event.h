#pragma once

namespace Scripts {

/// Sends a shower of coins, or of gems, to their counter.
struct CoinOrGemAnimationEvent {
  bool IsCoin = false;
};

}  // namespace Scripts
