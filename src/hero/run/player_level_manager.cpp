/*
 * Moves a run along as the game's state changes, and gives access to the hero's controller and
 * health. Initialize registers the listeners, loads the level progression, notes whether a saved
 * run exists and begins a fresh one. After that OnGameStateChange resets, saves or completes. The
 * data itself lives in RunState and CurrentRun, which the functions here share.
 */
#include "hero/run/player_level_manager.h"

#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "core/offline/offline_events.h"
#include "engine/assets/assets.h"
#include "hero/abilities/ability_events.h"
#include "hero/abilities/ability_settings.h"
#include "hero/controller/player_controller.h"
#include "hero/health/player_health_behaviour.h"
#include "hero/run/run_state.h"
#include "world/locations/location_manager.h"

namespace Scripts {
namespace {

void BeginNewRun() {
  CurrentRun() = {};
  // The reset wipes the whole run, so the experience for the next level is worked out again after
  // it.
  PlayerLevelManager::CalculateExperienceForNextLevel();
}

void OnLevelComplete() {
  // Saved ahead of the award and of the location's own step, so a resume plays this room again with the old coins.
  PlayerLevelManager::OnPlayerGoesToOffline();
  const RoomType type = LocationManager::CurrentRoomType();
  // Rooms of other types are saved as well, but do not count as completed here.
  if (type == RoomType::SimpleLevel || type == RoomType::BossLevel) RunState::Get().CompleteRoom();
}

void OnGameStateChange(const GameStateChangeEvent& event) {
  switch (event.GameState) {
    case GameState::Menu:
      // Entering the menu gives up the saved run, just as a failed level does.
      PlayerLevelManager::ResetSavedProgress();
      BeginNewRun();
      // Published after BeginNewRun, so that it carries the fresh requirement and not that of the
      // old run.
      PubSubManager::Publish(PlayerExperienceChange{0, CurrentRun().requiredExperience});
      break;
    case GameState::PreGame: RunState::Get().afterProgress = false; break;
    case GameState::Game: CurrentRun().experienceDelta = 0; break;
    case GameState::LevelComplete: OnLevelComplete(); break;
    case GameState::LevelFailed: PlayerLevelManager::ResetSavedProgress(); break;
    default: break;
  }
}

}  // namespace

void PlayerLevelManager::Initialize() {
  RunState& state = RunState::Get();
  PubSubManager::RegisterListener<AddAbilityToPlayerEvent>(
      [](const auto& event) { RunState::Get().RecordAbility(*event.AbilitySettings); }, false);
  PubSubManager::RegisterListener<GameStateChangeEvent>(&OnGameStateChange, false);
  PubSubManager::RegisterListener<GoToOfflineEvent>(&OnPlayerGoesToOffline, false);
  state.ListenForItems();

  state.playerLevelProgression =
      engine::Assets::Load<PlayerLevelProgression>("PlayerLevelProgress/PlayerLevelProgress");
  // This needs the progression loaded just above. Only the fact that a save exists is kept; the
  // loaded progress itself is dropped.
  state.progressExists = SavedProgress::Load(*state.playerLevelProgression).has_value();
  state.LoadAllowances();
  BeginNewRun();
}

const engine::Ref<PlayerController>& PlayerLevelManager::PlayerController() { return RunState::Get().playerController; }

void PlayerLevelManager::SetPlayerController(Scripts::PlayerController& controller) {
  RunState::Get().playerController = controller;
}

const engine::Ref<PlayerHealthBehaviour>& PlayerLevelManager::PlayerHealth() { return RunState::Get().playerHealth; }

void PlayerLevelManager::SetPlayerHealth(PlayerHealthBehaviour& health) { RunState::Get().playerHealth = health; }

}  // namespace Scripts
