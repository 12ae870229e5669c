/*
 * Keeps the room's enemies and the run's multipliers in one shared state, which the functions
 * reach through `Self`. Enemies enter by `InitializeEnemy` and leave by `RemoveEnemy`, which also
 * reports when the room is empty; the searches for targets walk the same list. Changes of the
 * game's state raise the multipliers or reset everything, so `Initialize` has to register its
 * listener before a run begins.
 */
#include "world/enemies/enemy_manager.h"

#include <algorithm>
#include <limits>

#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state.h"
#include "engine/time/time.h"
#include "hero/run/player_level_manager.h"
#include "world/enemies/enemy_controller.h"
#include "world/enemies/enemy_drop_events.h"
#include "world/enemies/enemy_events.h"
#include "world/locations/location_manager.h"
#include "world/locations/location_preset.h"

namespace Scripts {
namespace {

using engine::Object;
using engine::Vec3;

constexpr float kBounceReach = 6;
constexpr float kSlowedTime = 0.75f;

// A reset replaces the whole struct, so each default here must be the value with which a new run
// starts.
struct EnemyRegistry {
  std::vector<engine::Ref<EnemyController>> enemyControllerList;
  float timeMultiplier = 1;
  float healthMultiplier = 1;
  float damageMultiplier = 1;
};

EnemyRegistry& Self() { return engine::State<EnemyRegistry>(); }

// Steps add up and do not compound: 0.1 over three steps turns 1 into 1.3, not 1.331.
void RaiseMultipliers(int steps) {
  const LocationPreset& location = LocationManager::CurrentLocation();
  Self().healthMultiplier += location.EnemyHealthMultiplier() * float(steps);
  Self().damageMultiplier += location.EnemyDamageMultiplier() * float(steps);
}

void OnGameStateChanged(const GameStateChangeEvent& event) {
  switch (event.GameState) {
    case GameState::Menu:
    case GameState::LevelFailed:
    case GameState::LocationComplete:
    // Clears the list and the slowed time along with the multipliers.
    case GameState::CalculateCollectedItems: Self() = {}; break;
    case GameState::PreGame: {
      const RoomType room = LocationManager::CurrentRoomType();
      if (room == RoomType::BossLevel || room == RoomType::BonusLevel) RaiseMultipliers(1);
      break;
    }
    default: break;
  }
}

// Whether it can be targeted is asked only of the winner: with an untargetable enemy at 2 and a
// targetable one at 4 the answer is null. Of two at the same distance the first listed wins, and
// one exactly at `reach` still counts.
Object* Nearest(const Vec3& place, float reach, const EnemyController* except) {
  const EnemyController* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const auto& enemy : Self().enemyControllerList) {
    // References to destroyed enemies stay in the list and are skipped here. A null `except`
    // leaves nobody out.
    if (!enemy || enemy == except) continue;
    const float distance = glm::distance(enemy->ObjectPosition(), place);
    if (distance > reach || distance >= best) continue;
    best = distance;
    nearest = enemy.Get();
  }
  return nearest && nearest->CanBeTarget() ? &nearest->Owner() : nullptr;
}

}  // namespace

void EnemyManager::Initialize() { PubSubManager::RegisterListener<GameStateChangeEvent>(&OnGameStateChanged, false); }

// Does not look for duplicates; each enemy should be entered once.
void EnemyManager::InitializeEnemy(EnemyController* enemyController) {
  if (enemyController) Self().enemyControllerList.emplace_back(enemyController);
}

void EnemyManager::RemoveEnemy(EnemyController& enemyController) {
  // Comes before the events, so that a listener looking for a new target does not find this enemy
  // again.
  std::erase(Self().enemyControllerList, &enemyController);
  PubSubManager::Publish(DropUltimateObjectEvent{enemyController.ObjectPosition()});
  PubSubManager::Publish<EnemyDiesEvent>();
  PlayerLevelManager::UpdateKillCount();
  if (!IsAnyEnemy()) PubSubManager::Publish<CollectExperienceEvent>();
}

Object* EnemyManager::NearestEnemy(const Vec3& playerPosition) {
  return Nearest(playerPosition, std::numeric_limits<float>::infinity(), nullptr);
}

Object* EnemyManager::NearestEnemy(const EnemyController& controller) {
  return Nearest(controller.ObjectPosition(), kBounceReach, &controller);
}

// The pointers are plain ones and do not keep the enemies alive, so use the result at once.
std::vector<Object*> EnemyManager::GetMultipleNearestEnemies(const Vec3& playerPosition) {
  std::vector<Object*> enemies;
  for (const auto& enemy : Self().enemyControllerList) {
    if (enemy) enemies.push_back(&enemy->Owner());
  }
  std::ranges::stable_sort(enemies, {},
                           [&](Object* enemy) { return glm::distance(enemy->Position(), playerPosition); });
  return enemies;
}

bool EnemyManager::IsAnyEnemy() {
  return std::ranges::any_of(Self().enemyControllerList, [](const auto& enemy) { return bool(enemy); });
}

int EnemyManager::EnemiesCount() { return int(Self().enemyControllerList.size()); }

float EnemyManager::CurrentHealthMultiplier() { return Self().healthMultiplier; }
float EnemyManager::CurrentDamageMultiplier() { return Self().damageMultiplier; }
// Adds to the present multipliers, so a second call would raise them again.
void EnemyManager::CalculateAfterSaveLoad() { RaiseMultipliers(LocationManager::CurrentRoomIndex() % 10); }

float EnemyManager::TimeMultiplier() { return Self().timeMultiplier; }
// The plain length of the frame; `TimeMultiplier` is not applied here.
float EnemyManager::EnemiesTime() { return engine::Time::Delta(); }
void EnemyManager::NormalizeSpeed() { Self().timeMultiplier = 1; }
// Sets the value instead of multiplying it, so repeated calls do not stack and one
// `NormalizeSpeed` undoes them.
void EnemyManager::SlowDown() { Self().timeMultiplier = kSlowedTime; }

}  // namespace Scripts
