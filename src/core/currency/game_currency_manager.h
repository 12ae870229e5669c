#pragma once

#include <string>

namespace Palvanteer {

/// The coins were written, whether or not they changed.
struct CurrencyAmountChangeEvent {
  float Amount = 0;
  float DeltaAmount = 0;
};

struct SessionCurrencyAmountChangeEvent {
  float SessionAmount = 0;
};

/// The player's coins, stored and announced at every write, and the coins that the current run has earned.
class GameCurrencyManager {
 public:
  static void Initialize();

  static float CurrencyAmount();
  /// Never goes below 0; an increase is multiplied.
  static void SetCurrencyAmount(float value);
  /// Writes the amount plus `change`, which may be negative.
  static void Add(float change) { SetCurrencyAmount(CurrencyAmount() + change); }

  /// Not stored, and back to 0 in the menu.
  static float SessionCurrencyAmount();
  static void SetSessionCurrencyAmount(float value);

  static float CurrencyMultiplier();
  static void SetCurrencyMultiplier(float value);

  /// A short text for an amount: "0.3", "999", "1.5K".
  static std::string GetDisplayString(float number);
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::CurrencyAmountChangeEvent;
using Palvanteer::GameCurrencyManager;
using Palvanteer::SessionCurrencyAmountChangeEvent;
}  // namespace Scripts
