/*
 * Drives a session from the menu through a run and back, one `Step` at a time. Each step first
 * follows the game's state, then records the hero's figures, and then either answers the front
 * panel or steers the hero for a frame. A change of state discards the `Fighter`, and `Steer`
 * makes a new one when the hero can next walk. `PlayRun` wraps `PlayUntil` with counts for the
 * report, and rooms won are told through `fightWon` on the way.
 */
#include "playtest/player/player.h"

#include <fmt/core.h>

#include "core/game_state/game_state_manager.h"
#include "engine/assets/enum_names.h"
#include "engine/time/time.h"
#include "hero/controller/player_controller.h"
#include "hero/health/player_health_behaviour.h"
#include "hero/run/player_level_manager.h"
#include "hero/ultimates/ultimate_controller.h"
#include "progression/items/item_data.h"
#include "world/enemies/enemy_manager.h"
#include "world/locations/game_difficulty_manager.h"
#include "world/locations/location_manager.h"

namespace playtest {
namespace {

using Scripts::GameState;
using Scripts::LocationManager;
using Scripts::PlayerLevelManager;

/// Five minutes in one state is a stall, even in a boss's room.
constexpr int kMostFramesInAState = 5 * 60 * 60;
constexpr float kMenuSettlingSeconds = 1;

GameState State() { return Scripts::GameStateManager::CurrentState(); }

float DamageTaken() { return PlayerLevelManager::MeleeDamageTaken() + PlayerLevelManager::RangeDamageTaken(); }

/// What is open and who stands where, for the report of a stall.
std::string Surroundings(const Scripts::UIPanel* panel) {
  std::vector<engine::Object*> figures = Scripts::EnemyManager::GetMultipleNearestEnemies({});
  if (const auto& hero = PlayerLevelManager::PlayerController()) figures.push_back(&hero->Owner());
  std::string text = panel ? "\n  " + panel->Owner().Name() + " is open" : "";
  for (const engine::Object* figure : figures) {
    text += fmt::format("\n  {} at ({:.2f}, {:.2f})", figure->Name(), figure->Position().x, figure->Position().z);
  }
  return text;
}

Session& Started(Session& session) {
  session.Start();
  return session;
}

}  // namespace

// The launch has to start before `panels` is made, because `Panels` gathers what is in the scene.
// The order of the members in the class ensures it.
Player::Player(Session& session, bool dodges) : session(Started(session)), dodges(dodges), panels(session) {}

bool Player::IsInMenu() { return State() == GameState::None || State() == GameState::Menu; }

RunReport Player::PlayRun() {
  const int errorsBefore = session.ErrorCount();
  const std::int64_t firstFrame = engine::Time::Frame();
  report = {};
  // The condition holds at no time, so the run goes on until the menu returns.
  PlayUntil([] { return false; });
  report.frames = engine::Time::Frame() - firstFrame;
  CloseAllPanels();
  // Frames stop counting at the menu, but errors raised while the last popups close are still
  // included.
  report.errors = session.ErrorCount() - errorsBefore;
  return report;
}

void Player::PlayUntil(const std::function<bool()>& condition) {
  if (IsInMenu()) CloseAllPanels();
  // Asked again because answering the panel of a saved run may already have resumed it; a new run
  // must not be started then.
  if (IsInMenu()) StartRun();
  report.location = LocationManager::CurrentLocationIndex();
  while (!IsInMenu() && !condition()) Step();
  thumb.Lift();
}

void Player::CloseAllPanels() {
  session.Wait(kMenuSettlingSeconds);
  // Time spent in the same state before this call must not count towards a stall.
  stateBeganInFrame = engine::Time::Frame();
  while (IsInMenu() && panels.Open()) {
    Step();
    // Another popup may follow the one just closed, so the menu gets a moment before it counts as
    // clear.
    if (!panels.Open()) session.Wait(kMenuSettlingSeconds);
  }
}

void Player::SelectHardMode() {
  CloseAllPanels();
  const auto isHard = [] {
    return Scripts::GameDifficultyManager::Instance().CurrentDifficultyType() == Scripts::DifficultyType::HardMode;
  };
  if (!isHard()) panels.TapAction(panels.Get(Scripts::PanelsType::Locations).Owner(), "OnClickChangeDifficultyButton");
  // Checked after the tap as well, since a tap alone does not prove that the mode changed.
  if (!isHard()) throw Failure("hard mode is not open");
}

void Player::StartRun() {
  const engine::Object& world = panels.Get(Scripts::PanelsType::Locations).Owner();
  if (!panels.TapAction(world, "StartGame")) throw Failure("the Play button cannot be tapped");
  session.WaitUntil([] { return !IsInMenu(); }, "the run to start");
}

void Player::Step() {
  FollowRooms();
  Record();
  if (Scripts::UIPanel* panel = panels.Open()) {
    thumb.Lift();
    panels.Answer(*panel);
  } else {
    Steer();
    session.RunFrames(1);
  }
}

void Player::FollowRooms() {
  const GameState state = State();
  const GameState before = std::exchange(lastState, state);
  if (state == before) {
    if (engine::Time::Frame() - stateBeganInFrame < kMostFramesInAState) return;
    throw Failure(fmt::format("stalled in room {} of location {}, in the state {}:{}", report.room, report.location,
                              engine::EnumName(state), Surroundings(panels.Open())));
  }
  stateBeganInFrame = engine::Time::Frame();
  fighter.reset();

  if (state == GameState::PreGame || state == GameState::Game) report.room = LocationManager::CurrentRoomIndex();
  if (state == GameState::LocationComplete) report.cleared = true;
  // Coming back from a failed level continues the same fight, so its time and damage go on
  // counting from the first start.
  if (state == GameState::Game && before != GameState::PreLevelFailed) {
    fightBeganAt = engine::Time::SinceStart();
    damageBeforeFight = DamageTaken();
  }
  if (before == GameState::Game && (state == GameState::LevelComplete || state == GameState::LocationComplete)) {
    const auto& health = PlayerLevelManager::PlayerHealth();
    fightWon({.room = report.room,
              .seconds = float(engine::Time::SinceStart() - fightBeganAt),
              .damageTaken = DamageTaken() - damageBeforeFight,
              .health = health ? health->CurrentHealthValue() : 0,
              .level = PlayerLevelManager::PlayerCurrentLevel() + 1});
  }
}

void Player::Steer() {
  const auto& hero = PlayerLevelManager::PlayerController();
  // A cleared room is steered through too, as the hero must still walk to the door.
  if (!hero || hero->IsDead() || (State() != GameState::Game && State() != GameState::LevelComplete)) {
    return thumb.Lift();
  }
  // With a target in sight the ultimate goes before walking, and the fighter's own frame count
  // rests meanwhile.
  if (hero->SelectedEnemy() && hero->Owner().Require<Scripts::UltimateController>().CanApplyUltimate()) {
    return thumb.Drum();
  }
  if (!fighter) fighter.emplace(dodges);
  thumb.Steer(fighter->Decide(*hero));
}

void Player::Record() {
  const auto& hero = PlayerLevelManager::PlayerController();
  // Steps without a hero add nothing to the checksum.
  if (!hero) return;
  for (const float value :
       {hero->CurrentPosition().x, hero->CurrentPosition().z, PlayerLevelManager::PlayerHealth()->CurrentHealthValue(),
        PlayerLevelManager::RangeDamageDealt(), PlayerLevelManager::CurrentExperienceProgress(),
        float(PlayerLevelManager::KillsCount()), float(PlayerLevelManager::CollectedItems().size())}) {
    report.AddToChecksum(value);
  }
}

}  // namespace playtest
