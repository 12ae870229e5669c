// Saving a run, and resuming it after a launch.
#include "core/currency/game_currency_manager.h"
#include "core/currency/premium_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "engine/math/numbers.h"
#include "engine/storage/save_file.h"
#include "hero/abilities/abilities_manager.h"
#include "hero/abilities/ability_events.h"
#include "hero/abilities/ability_settings.h"
#include "hero/drops/drop_events.h"
#include "hero/health/health_events.h"
#include "hero/run/run_state.h"
#include "progression/inventory/inventory_manager.h"
#include "world/locations/location_manager.h"

namespace Scripts {
namespace {

using engine::TruncateToInt;

// Room 0, the entry, is not worth resuming. The health is 0 until `SetHealthValue` first notes it,
// and below 1 the run counts as over.
bool IsRunUnderWay() {
  using enum GameState;
  const GameState state = GameStateManager::CurrentState();
  return (state == PreGame || state == Game || state == LevelComplete) && LocationManager::CurrentRoomIndex() >= 1 &&
         RunState::Get().currentHealthValue >= 1;
}

SavedProgress Snapshot(const RunState& state) {
  const Run& run = state.run;
  // The current room is not cleared yet, so the one before is stored: leaving in room 7 saves 6.
  // After a resume the hero stands in the rebuilt room 6, and leaving again there saves 6, not 5.
  // Damage totals lose their fractions, so 45.7 is stored as 45.
  return {
      .RoomTextureIndex = LocationManager::CurrentRoomTextureIndex(),
      .LocationIndex = LocationManager::CurrentLocationIndex(),
      .RoomIndex = LocationManager::CurrentRoomIndex() - (state.afterProgress ? 0 : 1),
      .CollectedAbilities = run.collectedAbilitiesInfo,
      .CollectedItems = run.collectedItems,
      .CurrentLevel = run.playerCurrentLevel,
      .CurrentExperienceValue = run.currentExperienceProgress,
      .CurrentHpValue = state.currentHealthValue,
      .MaxHealthDecrease = state.maxHealthDecrease,
      .RemainRevives = run.revivesCount,
      .MeleeDamageDealt = TruncateToInt(run.meleeDamageDealt),
      .RangeDamageDealt = TruncateToInt(run.rangeDamageDealt),
      .UltDamageDealt = TruncateToInt(run.ultDamageDealt),
      .MeleeDamageTaken = TruncateToInt(run.meleeDamageTaken),
      .RangeDamageTaken = TruncateToInt(run.rangeDamageTaken),
      .ReviveRoomIndex = run.reviveRoomIndex,
      .ReviveSource = run.reviveSource,
      .ReviveWasUsed = run.reviveWasUsed,
      .KillsCount = run.killsCount,
      .SessionTimeInSeconds = float(run.sessionTimeInSeconds),
      .SessionCurrencyValue = GameCurrencyManager::SessionCurrencyAmount(),
      .SessionPremiumCurrencyValue = PremiumCurrencyManager::SessionPremiumCurrencyAmount(),
  };
}

// Leaves out the abilities and the items, which `LoadSavedProgress` brings back through events.
void RestoreCounters(const SavedProgress& saved) {
  Run& run = CurrentRun();
  run.playerCurrentLevel = saved.CurrentLevel;
  // Needs the level set above and empties the progress, so the saved progress has to follow it.
  PlayerLevelManager::CalculateExperienceForNextLevel();
  run.currentExperienceProgress = saved.CurrentExperienceValue;
  run.meleeDamageDealt = float(saved.MeleeDamageDealt);
  run.rangeDamageDealt = float(saved.RangeDamageDealt);
  run.ultDamageDealt = float(saved.UltDamageDealt);
  run.meleeDamageTaken = float(saved.MeleeDamageTaken);
  run.rangeDamageTaken = float(saved.RangeDamageTaken);
  run.revivesCount = saved.RemainRevives;
  run.reviveRoomIndex = saved.ReviveRoomIndex;
  run.reviveSource = saved.ReviveSource;
  run.reviveWasUsed = saved.ReviveWasUsed;
  run.killsCount = saved.KillsCount;
  run.sessionTimeInSeconds = saved.SessionTimeInSeconds;
  // Notes the health for the next save, as a value left at 0 would make `IsRunUnderWay` take the
  // run for finished.
  PlayerLevelManager::SetHealthValue(saved.CurrentHpValue, saved.MaxHealthDecrease);
}

// Publishes the event of a fresh pick-up, so that the listeners, `ListenForItems` among them,
// treat a saved item like a new one.
void CollectAgain(const ItemData& item) {
  if (!item.IsMaterial) {
    const ItemReviewData equipment =
        InventoryManager::GetWeaponSettings(item.ItemName, item.ItemRarity, item.LevelIndex, item.ItemBonuses);
    // An item whose settings are not found is left out of the resumed run.
    if (equipment.EquipmentSettings) PubSubManager::Publish(CollectWeaponEvent{equipment});
  } else if (item.MaterialType == MaterialType::Crystals) {
    PubSubManager::Publish(CollectBadgesEvent{InventoryManager::GetBadge()});
  } else {
    ItemReviewData scroll;
    scroll.MaterialType = item.MaterialType;
    // Takes the first rarity in the settings, whatever was saved, because `Record` reads the
    // rarity's name and needs one.
    scroll.Rarity = &InventoryManager::ItemsRaritySettings().itemRarity.front();
    PubSubManager::Publish(CollectScrollEvent{scroll});
  }
}

}  // namespace

bool PlayerLevelManager::ProgressExists() { return RunState::Get().progressExists; }

void PlayerLevelManager::OnPlayerGoesToOffline() {
  // A run that waits to be resumed, or is still being rebuilt, stays as it was stored.
  if (ProgressExists()) return;
  // Without a run worth resuming, the stored one is deleted. During the tutorial nothing is saved
  // or deleted.
  if (!IsRunUnderWay()) {
    ResetSavedProgress();
  } else if (LocationManager::IsTutorialPassed()) {
    // Closes the running slice, so that the snapshot holds the time up to now.
    CalculateSessionTime();
    engine::SaveFile::Save(SavedProgress::kKey, Snapshot(RunState::Get()));
  }
}

void PlayerLevelManager::ResetSavedProgress() {
  engine::SaveFile::Delete(SavedProgress::kKey);
  RunState::Get().progressExists = false;
}

// Rebuilds the run in steps that lean on each other: figures first, then the room and its hero,
// then the abilities and items. `progressExists` stays true throughout, which keeps
// `OnPlayerGoesToOffline` off the stored run until the hero has fetched the health.
void PlayerLevelManager::LoadSavedProgress() {
  RunState& state = RunState::Get();
  const std::optional<SavedProgress> saved = SavedProgress::Load(*state.playerLevelProgression);
  if (!saved) return ResetSavedProgress();
  // Kept because `GetCurrentHealthValues` reads the health from it after this method has returned.
  state.loadedProgress = *saved;

  CalculateExperienceForWorld();
  RestoreCounters(*saved);
  GameStateManager::SetCurrentState(GameState::PreGame);
  LocationManager::LoadSavedProgress(saved->RoomIndex, saved->RoomTextureIndex);
  // This makes the hero, who must be listening before the abilities are taken again.
  PubSubManager::Publish<LoadSavedRoomEvent>();

  GameCurrencyManager::SetSessionCurrencyAmount(saved->SessionCurrencyValue);
  PremiumCurrencyManager::SetSessionPremiumCurrencyAmount(saved->SessionPremiumCurrencyValue);
  // Starts the slice now, so the time between leaving and resuming is not played time.
  SetDate();
  // The loops walk the local copy, which the listeners can't change while they add to the run's
  // own lists. A type that has no settings is skipped.
  for (const AbilityInfo& info : saved->CollectedAbilities) {
    if (const auto ability = AbilitiesManager::GetAbilityByType(info.AbilityTypeInfo)) {
      PubSubManager::Publish(AddAbilityToPlayerEvent{ability});
    }
  }
  for (const ItemData& item : saved->CollectedItems) CollectAgain(item);
  // Tells `Snapshot` to store this room's own index and not the one before.
  state.afterProgress = true;
}

void PlayerLevelManager::GetCurrentHealthValues() {
  RunState& state = RunState::Get();
  // Reads and clears the flag in one step, so the saved health is handed over once; later calls do
  // nothing.
  if (!std::exchange(state.progressExists, false)) return;
  const SavedProgress& saved = state.loadedProgress;
  PubSubManager::Publish(SetSavedHealthValueEvent{saved.CurrentHpValue, saved.MaxHealthDecrease});
}

void PlayerLevelManager::SetHealthValue(float currentHealthValue, float maxHealthDecrease) {
  RunState::Get().currentHealthValue = currentHealthValue;
  RunState::Get().maxHealthDecrease = maxHealthDecrease;
}

}  // namespace Scripts
