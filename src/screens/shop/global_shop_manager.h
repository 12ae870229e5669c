#pragma once

#include <vector>

#include "engine/time/date_time.h"
#include "screens/shop/shop_settings.h"
#include "screens/shop/timed_chest.h"

namespace Scripts {

/// What the shop knows whether or not it is open: its offers, the chests' timers and keys, and the packs that have been
/// bought. It also reminds the player of the free chests.
class GlobalShopManager {
 public:
  static void Initialize();
  static void UpdateData();

  static const Scripts::SpecialOfferSettings& SpecialOfferSettings();
  static const Scripts::ChestsSettings& ChestsSettings();
  static const Scripts::StonesSettings& StonesSettings();
  static const Scripts::CoinsSettings& CoinsSettings();

  /// When the chest was last taken free; at first, the first launch.
  static engine::DateTime OldTimeForChest(TimedChest chest);
  static void UpdateTimeForChest(TimedChest chest);
  /// Zero or less while the chest is free.
  static engine::TimeSpan TimeUntilFree(TimedChest chest);
  static bool IsFree(TimedChest chest) { return TimeUntilFree(chest).ticks <= 0; }

  static int Keys(TimedChest chest);
  /// `change` may be negative.
  static void AddKeys(TimedChest chest, int change);

  /// Has an entry for every chapter pack.
  static std::vector<bool> PurchasedPackages();
  static void MarkPurchased(int packIndex);

  /// What that coin offer is worth at the present Luck.
  static float CurrentCoinsCount(int index);

 private:
  static void GoToOffline();
};

}  // namespace Scripts
