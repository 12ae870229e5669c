// The experience and the levels of a run.
#include <algorithm>

#include "core/events/pub_sub_manager.h"
#include "hero/health/health_events.h"
#include "hero/run/run_state.h"
#include "progression/talents/talents_manager.h"
#include "world/locations/location_manager.h"
#include "world/locations/location_preset.h"

namespace Scripts {
namespace {

// Applies to the progress alone. Whether a gain counts as large is judged on the plain value.
constexpr float kSmartFactor = 1.3f;
/// What is held of a gain as large as a whole level, when it gains none.
constexpr float kLargeGainShare = 0.05f;
/// What is kept of an overflow that would pay for the next level too, as a share of that level.
constexpr float kLargeOverflowShare = 0.2f;

const PlayerLevelProgression& Progression() { return *RunState::Get().playerLevelProgression; }

// Gains one level per call. `receivedLevels` then blocks another until `AfterAbilitySelect` clears
// it, so each level gets its own choice.
void CheckLevelUp() {
  Run& run = CurrentRun();
  if (run.receivedLevels > 0 || run.currentExperienceProgress < run.requiredExperience) return;

  const float overflow = run.currentExperienceProgress - run.requiredExperience;
  const float nextNeed = Progression().Need(run.playerCurrentLevel + 1);
  // With 150 needed next, an overflow of 30 is held whole, while one of 200 is cut to 30, a fifth
  // of 150. A single gain therefore can't run through several levels.
  run.experienceDelta = overflow >= nextNeed ? nextNeed * kLargeOverflowShare : overflow;
  ++run.playerCurrentLevel;
  ++run.receivedLevels;
  // Comes after the overflow is taken and the level raised, because it empties the progress and
  // reads the new level. The events below then find the new figures in place.
  PlayerLevelManager::CalculateExperienceForNextLevel();

  PubSubManager::Publish<PlayerLevelUp>();
  PubSubManager::Publish(HealPlayerEvent{TalentsManager::ValueOf(TalentType::Regeneration), false});
  if (run.playerCurrentLevel == Progression().MaxLevel()) PubSubManager::Publish<PlayerLevelMaxEvent>();
}

}  // namespace

void PlayerLevelManager::GetExperience(float experienceValue) {
  Run& run = CurrentRun();
  // While something is held, a gain joins it without the smart factor, which is applied once when
  // `AfterAbilitySelect` hands the sum back.
  if (run.experienceDelta > 0) {
    run.experienceDelta += experienceValue;
    return;
  }
  if (experienceValue <= 0) return;

  run.currentExperienceProgress += run.isSmartEffect ? experienceValue * kSmartFactor : experienceValue;
  const float need = Progression().Need(run.playerCurrentLevel);
  // If `CheckLevelUp` gains a level, it replaces this with the real overflow. The value stays when
  // a choice is still open or the last level is reached.
  run.experienceDelta = experienceValue >= need ? need * kLargeGainShare : 0;
  if (run.playerCurrentLevel >= Progression().MaxLevel()) return;

  PubSubManager::Publish(PlayerExperienceChange{run.currentExperienceProgress, run.requiredExperience});
  CheckLevelUp();
}

// `receivedLevels` is cleared first, or `CheckLevelUp` would refuse the next level. The held value
// is emptied before the call, or `GetExperience` would only add to it and return.
void PlayerLevelManager::AfterAbilitySelect() {
  CurrentRun().receivedLevels = 0;
  GetExperience(std::exchange(CurrentRun().experienceDelta, 0));
}

// Adds a whole level's need on top of the progress: at 40 of 100 it makes 140, which leaves 40
// over.
void PlayerLevelManager::LevelUp() { GetExperience(RequiredExperience()); }

void PlayerLevelManager::CalculateExperienceForNextLevel() {
  CurrentRun().requiredExperience = Progression().Need(PlayerCurrentLevel());
  CurrentRun().currentExperienceProgress = 0;
}

void PlayerLevelManager::CalculateExperienceForWorld() {
  const int roomCount = int(LocationManager::CurrentLocation().LocationLevelsList().size());
  RunState::Get().experienceForEntireWorld = Progression().ShareAmong(roomCount);
}

float PlayerLevelManager::ExperienceForRoom() {
  const auto& table = ExperienceForEntireWorld();
  const auto entry = std::ranges::find(table, LocationManager::CurrentRoomIndex(), &ExperienceValue::RoomIndex);
  return entry != table.end() ? entry->Value : 0;
}

const std::vector<ExperienceValue>& PlayerLevelManager::ExperienceForEntireWorld() {
  return RunState::Get().experienceForEntireWorld;
}

int PlayerLevelManager::PlayerCurrentLevel() { return CurrentRun().playerCurrentLevel; }
float PlayerLevelManager::RequiredExperience() { return CurrentRun().requiredExperience; }
float PlayerLevelManager::CurrentExperienceProgress() { return CurrentRun().currentExperienceProgress; }

}  // namespace Scripts
