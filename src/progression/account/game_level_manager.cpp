/*
 * Holds the account's level, its experience and its count of talent upgrades in one shared state,
 * which `Initialize` fills from the save and which has to be filled before anything else here
 * runs. Experience comes in through `IncrementCurrentExperienceValue`, which publishes the new
 * value and, once the requirement is met, calls `LevelUp` and opens the panel. `LevelUp` calls
 * back into it with 0 to publish and save the new level.
 */
#include "progression/account/game_level_manager.h"

#include <algorithm>
#include <cmath>

#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "engine/assets/assets.h"
#include "engine/storage/save_file.h"
#include "progression/account/game_level_progress_settings.h"

namespace Scripts {
namespace {

using engine::SaveFile;

constexpr char kLevelKey[] = "CGL";
constexpr char kProgressKey[] = "CGLP";
constexpr char kTalentUpgradesKey[] = "ATUC";
constexpr int kFirstTalentUpgrades = 2;

struct AccountState {
  engine::Ref<GameLevelProgressSettings> settings;
  int currentGameLevel = 0;
  StashedGameLevelProgress gameLevelProgress;
  int availableTalentUpgrade = 0;
  /// What was left over at the last level-up.
  float levelExperienceDelta = 0;
  int topLevel = 0;
};
AccountState& Self() { return engine::State<AccountState>(); }

float Requirement(int level) { return Self().settings->levelUpRequiredExperience.Evaluate(level); }

// Reads the current level, so that has to be set first: `Initialize` loads it before the progress,
// and `LevelUp` raises it before calling this.
StashedGameLevelProgress FreshProgress() { return {Requirement(Self().currentGameLevel)}; }

/// The last level whose requirement a float still holds twice over, so that the experience of a level and a reward as
/// large as it add up to a number. The requirements rise with the level.
int FindTopLevel() {
  int top = 0;
  // The steps halve from the largest count down to 1, and each is taken as often as it still fits.
  // With a limit of 100 and 37 as the last level that fits, 100 and 50 fail, 25 leads to 25, 12
  // leads to 37, and 6, 3 and 1 fail.
  for (int step = engine::SaveFile::kMostCount; step > 0; step /= 2) {
    while (top + step <= engine::SaveFile::kMostCount && std::isfinite(2 * Requirement(top + step))) top += step;
  }
  return top;
}

}  // namespace

void StashedGameLevelProgress::Describe(engine::Fields& fields) {
  fields.Required("RequiredExperienceValue", RequiredExperienceValue);
  fields("CurrentExperienceValue", CurrentExperienceValue);
}

void GameLevelManager::Initialize() {
  AccountState& self = Self();
  self.settings = engine::Assets::Load<GameLevelProgressSettings>("GameLevelProgressSettings/GameProgressSettings");
  self.topLevel = FindTopLevel();
  // The top level is the upper bound here, so it has to be found first.
  self.currentGameLevel = SaveFile::LoadWithin(kLevelKey, 0, 0, self.topLevel);
  self.availableTalentUpgrade =
      SaveFile::LoadWithin(kTalentUpgradesKey, kFirstTalentUpgrades, -SaveFile::kMostCount, SaveFile::kMostCount);
  self.gameLevelProgress = SaveFile::Load(kProgressKey, FreshProgress());
}

int GameLevelManager::CurrentGameLevel() { return Self().currentGameLevel; }

int GameLevelManager::TopLevel() { return Self().topLevel; }

StashedGameLevelProgress GameLevelManager::GameLevelProgress() { return Self().gameLevelProgress; }

void GameLevelManager::IncrementCurrentExperienceValue(float incrementExperienceValue) {
  StashedGameLevelProgress& progress = Self().gameLevelProgress;
  const float gathered = progress.CurrentExperienceValue + incrementExperienceValue;
  // The top level fills up, and no further.
  const bool isTop = CurrentGameLevel() >= TopLevel();
  progress.CurrentExperienceValue = isTop ? std::min(gathered, progress.RequiredExperienceValue) : gathered;
  // Goes out before the level-up, so listeners first see the old level with its full amount, such
  // as 120 of 100, and then the new level at 0.
  PubSubManager::Publish(GameLevelValueChangeEvent{CurrentGameLevel(), progress});
  if (!isTop && progress.RequiredExperienceValue <= progress.CurrentExperienceValue) {
    // Has to be taken before `LevelUp`, which replaces the progress that `progress` refers to.
    // With 90 of 100 gathered and 30 gained, 20 are left over for `AddDeltaExperience`.
    Self().levelExperienceDelta = progress.CurrentExperienceValue - progress.RequiredExperienceValue;
    LevelUp();
    PubSubManager::Publish(ShowPanelEvent{PanelsType::GameLevelUpPanel});
  }
  SaveGameLevelProgress();
}

void GameLevelManager::AddDeltaExperience() { IncrementCurrentExperienceValue(Self().levelExperienceDelta); }

void GameLevelManager::LevelUp() {
  if (CurrentGameLevel() >= TopLevel()) return;
  ++Self().currentGameLevel;
  ++Self().availableTalentUpgrade;
  Self().gameLevelProgress = FreshProgress();
  // Gains nothing, but publishes the new level and saves it. A requirement above 0 keeps this from
  // leading to another level.
  IncrementCurrentExperienceValue(0);
}

int GameLevelManager::AvailableTalentUpgrade() { return Self().availableTalentUpgrade; }

void GameLevelManager::DegreesAvailableTalentsUpgrade() {
  // There is no floor at 0; the range that `Initialize` loads the count with reaches below 0 too.
  SaveFile::Save(kTalentUpgradesKey, --Self().availableTalentUpgrade);
}

void GameLevelManager::SaveGameLevelProgress() {
  SaveFile::Save(kLevelKey, CurrentGameLevel());
  SaveFile::Save(kProgressKey, GameLevelProgress());
  SaveFile::Save(kTalentUpgradesKey, AvailableTalentUpgrade());
}

}  // namespace Scripts
