#pragma once

#include "progression/heroes/hero.h"

namespace Scripts {

struct HeroLevelUpgradeSettings;

/// Another hero, or the same one again, was selected.
struct HeroChangeEvent {};

/// The heroes, their stored levels, the one that goes into runs, and the crystals that raise them.
class HeroLevelingManager {
 public:
  static void Initialize();

  /// By index.
  static std::vector<Hero>& Heroes();
  /// The first hero when the stored index names none.
  static Hero SelectedHero();
  /// Also makes the given record that hero's values.
  static void SelectHero(const Hero& selectedHero);
  /// The selected hero's, at its level and without bonuses.
  static float HeroDamage();
  static float HeroHitPoints();

  /// Counted from 0.
  static int GetHeroLevel(const Hero& hero);
  /// Adds a level, without a price or a cap.
  static void RaiseHeroLevel(const Hero& hero);
  static const Scripts::HeroLevelUpgradeSettings& HeroLevelUpgradeSettings();
  /// The amounts are the caller's to check.
  static void PaymentForHeroLevelUp(float needCoinsForLevelUp, int needCrystalsForLevelUp);

  static int CrystalsCount();
  /// Adds them.
  static void SetCrystals(int crystals);
};

}  // namespace Scripts
