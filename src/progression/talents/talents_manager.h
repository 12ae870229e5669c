#pragma once

#include <vector>

#include "progression/talents/talent.h"

namespace Scripts {

/// The permanent talents. The player buys "the next one": a configured path says which that is, the number of purchases
/// sets the price, and the account level caps that number.
class TalentsManager {
 public:
  static void Initialize();

  static const std::vector<Talent>& AllTalents();
  /// Null for a type without settings; otherwise valid as long as the application.
  static Talent* GetTalentStatsByType(TalentType talentType);
  /// That talent's value at its level.
  static float ValueOf(TalentType talentType);

  /// The number of purchases so far.
  static int CurrentTalentTreeLevel();
  /// The account level, as shown, that allows the first purchase.
  static int EnableTalentGameLevel();
  static float TalentUpgradePrice();
  /// Whether the account level allows another purchase.
  static bool CheckUpgradeGameLevel();
  /// `Vitality` where the path has ended, or names a talent that cannot rise.
  static TalentType GetNextTalent();
  static void UpgradeTalent(TalentType talentType);

  /// Stores that a raise has been paid for, so that the next launch completes it if this one cannot.
  static void BeginPurchase(TalentType talentType);
  /// Raises the talent that was paid for, if there is one.
  static void CompletePurchase();
};

}  // namespace Scripts
