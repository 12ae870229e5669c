#pragma once

namespace Palvanteer {

/// The gems were written, whether or not they changed.
struct PremiumCurrencyAmountChangeEvent {
  float Amount = 0;
  float DeltaAmount = 0;
};

/// The player's gems, stored and announced at every write, and the gems that the current run has earned.
class PremiumCurrencyManager {
 public:
  static void Initialize();

  static float PremiumCurrencyAmount();
  /// Never goes below 0.
  static void SetPremiumCurrencyAmount(float value);
  /// Writes the amount plus `change`, which may be negative.
  static void Add(float change) { SetPremiumCurrencyAmount(PremiumCurrencyAmount() + change); }

  /// Neither stored nor announced, and back to 0 in the menu.
  static float SessionPremiumCurrencyAmount();
  static void SetSessionPremiumCurrencyAmount(float value);
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::PremiumCurrencyAmountChangeEvent;
using Palvanteer::PremiumCurrencyManager;
}  // namespace Scripts
