#pragma once

namespace Scripts {

struct GameEnergyChaneEvent {
  float EnergyCount = 0;
  /// Seconds until the next point; 0 while the timer stands.
  float RestoreEnergyTime = 0;
};

/// The energy that runs cost. It comes back a point at a time until it is full, also while the game is closed; gifts
/// may lift it higher.
class GameEnergyManager {
 public:
  static constexpr int kFullEnergy = 20;
  static constexpr int kRunCost = 5;
  static constexpr int kSmallGift = 5;

  static void Initialize();

  static int EnergyCount();
  static float EnergyRestoreTime();

  /// Pays for a run; whether there is enough is the caller's to check.
  static void DegreaseEnergy();
  /// Adds the small gift.
  static void IncreaseEnergy();
  /// Adds a full charge to what there is.
  static void RestoreEnergy();

  /// Runs the timer down by so many seconds.
  static void ChangeEnergyTimeValue(float timeDegrees);
  static void SaveRestoreTime();
  static void OnGoToOffline();
};

}  // namespace Scripts
