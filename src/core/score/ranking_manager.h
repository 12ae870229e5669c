#pragma once

#include "core/score/rank_settings.h"

namespace Palvanteer {

struct RankUpEvent {
  engine::Ref<Palvanteer::RankSettings> RankSettings;
};

/// Stored points that only rise, and the authored ranks that they climb.
class RankingManager {
 public:
  static void Initialize();

  static int CurrentRankPoints();
  /// A lower value is ignored. Each rank that is passed is announced.
  static void SetCurrentRankPoints(int value);
  static int CurrentRankIndex();
  /// Held to the ranks that there are.
  static void SetCurrentRankIndex(int value);

  /// Empty only when there are no ranks at all.
  static engine::Ref<RankSettings> GetRankSettingsByIndex(int index);
  static engine::Ref<RankSettings> CurrentRankSettings() { return GetRankSettingsByIndex(CurrentRankIndex()); }
  static int RanksCount();
  static bool CurrentRankIsLastRank() { return CurrentRankIndex() >= RanksCount() - 1; }
  static bool IsRankIncrement();
  static float CurrentRankCompletionRate();
  static float RanksTotalCompletionRate();
};

}  // namespace Palvanteer
