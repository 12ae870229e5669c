#pragma once

namespace engine {
class Fields;
}

namespace Scripts {

/// How far the account is into its level.
struct StashedGameLevelProgress {
  float RequiredExperienceValue = 0;
  float CurrentExperienceValue = 0;

  void Describe(engine::Fields& fields);
};

struct GameLevelValueChangeEvent {
  int CurrentGameLevel = 0;
  StashedGameLevelProgress CurrentLevelProgress;
};

/// The permanent account level, which caps the heroes' levels and the talents.
class GameLevelManager {
 public:
  static void Initialize();

  /// Counted from 0, and shown plus 1.
  static int CurrentGameLevel();
  /// The last level that can be reached: past it, what a level takes would soon be more than a float holds.
  static int TopLevel();
  static StashedGameLevelProgress GameLevelProgress();
  /// Gains at most one level, and then opens the level-up panel, which passes on the rest with `AddDeltaExperience`.
  /// The top level keeps at most its requirement.
  static void IncrementCurrentExperienceValue(float incrementExperienceValue);
  static void AddDeltaExperience();
  /// One level, without experience or a panel; none at the top level.
  static void LevelUp();

  /// Only a count; the account level is what allows a purchase.
  static int AvailableTalentUpgrade();
  static void DegreesAvailableTalentsUpgrade();
  static void SaveGameLevelProgress();
};

}  // namespace Scripts
