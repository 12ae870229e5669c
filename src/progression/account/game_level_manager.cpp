#include "progression/account/game_level_manager.h"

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
};
AccountState& Self() { return engine::State<AccountState>(); }

StashedGameLevelProgress FreshProgress() {
  return {Self().settings->levelUpRequiredExperience.Evaluate(Self().currentGameLevel)};
}

}  // namespace

void StashedGameLevelProgress::Describe(engine::Fields& fields) {
  fields.Required("RequiredExperienceValue", RequiredExperienceValue);
  fields("CurrentExperienceValue", CurrentExperienceValue);
}

void GameLevelManager::Initialize() {
  AccountState& self = Self();
  self.settings = engine::Assets::Load<GameLevelProgressSettings>("GameLevelProgressSettings/GameProgressSettings");
  self.currentGameLevel = SaveFile::Load(kLevelKey, 0);
  self.availableTalentUpgrade = SaveFile::Load(kTalentUpgradesKey, kFirstTalentUpgrades);
  self.gameLevelProgress = SaveFile::Load(kProgressKey, FreshProgress());
}

int GameLevelManager::CurrentGameLevel() { return Self().currentGameLevel; }

StashedGameLevelProgress GameLevelManager::GameLevelProgress() { return Self().gameLevelProgress; }

void GameLevelManager::IncrementCurrentExperienceValue(float incrementExperienceValue) {
  StashedGameLevelProgress& progress = Self().gameLevelProgress;
  progress.CurrentExperienceValue += incrementExperienceValue;
  PubSubManager::Publish(GameLevelValueChangeEvent{CurrentGameLevel(), progress});
  if (progress.RequiredExperienceValue <= progress.CurrentExperienceValue) {
    Self().levelExperienceDelta = progress.CurrentExperienceValue - progress.RequiredExperienceValue;
    LevelUp();
    PubSubManager::Publish(ShowPanelEvent{PanelsType::GameLevelUpPanel});
  }
  SaveGameLevelProgress();
}

void GameLevelManager::AddDeltaExperience() { IncrementCurrentExperienceValue(Self().levelExperienceDelta); }

void GameLevelManager::LevelUp() {
  ++Self().currentGameLevel;
  ++Self().availableTalentUpgrade;
  Self().gameLevelProgress = FreshProgress();
  IncrementCurrentExperienceValue(0);
}

int GameLevelManager::AvailableTalentUpgrade() { return Self().availableTalentUpgrade; }

void GameLevelManager::DegreesAvailableTalentsUpgrade() {
  SaveFile::Save(kTalentUpgradesKey, --Self().availableTalentUpgrade);
}

void GameLevelManager::SaveGameLevelProgress() {
  SaveFile::Save(kLevelKey, CurrentGameLevel());
  SaveFile::Save(kProgressKey, GameLevelProgress());
  SaveFile::Save(kTalentUpgradesKey, AvailableTalentUpgrade());
}

}  // namespace Scripts
