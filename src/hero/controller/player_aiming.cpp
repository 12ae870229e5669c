// How the hero chooses its target.
#include "core/game_state/game_state_manager.h"
#include "core/math/angle_utilities.h"
#include "engine/physics/physics.h"
#include "hero/controller/player_controller.h"
#include "world/enemies/enemy_manager.h"

namespace Scripts {
namespace {

/// How far the line of fire climbs on its way, which keeps it clear of the floor.
constexpr float kLineOfFireRise = 0.5f;

bool IsFighting() { return GameStateManager::CurrentState() == GameState::Game; }

}  // namespace

void PlayerController::OnFrame() {
  if (!selectedEnemyMarker) return;
  // Without a target the marker is hidden and stays where it last was.
  if (selectedEnemy) selectedEnemyMarker->SetPosition(selectedEnemy->Position());
  selectedEnemyMarker->SetActive(bool(selectedEnemy));
}

bool PlayerController::HasLineOfFire(const engine::Vec3& from, const engine::Vec3& enemy) const {
  // The difference in height is left out of the direction, but still counts in the length of the
  // ray.
  const engine::Vec3 direction{enemy.x - from.x, kLineOfFireRise, enemy.z - from.z};
  return !engine::Physics::Raycast(from, direction, glm::distance(from, enemy), evadableLayers);
}

void PlayerController::CheckReachableEnemies() {
  const engine::Vec3 position = CurrentPosition();
  // Leaving here keeps the previous target.
  if (!IsFighting() || !EnemyManager::NearestEnemy(position)) return;
  for (engine::Object* enemy : EnemyManager::GetMultipleNearestEnemies(position)) {
    if (HasLineOfFire(position, enemy->Position())) {
      selectedEnemy = enemy;
      return;
    }
  }
  // No candidate has a clear line, so the hero aims at the nearest enemy even though it is behind
  // cover.
  CheckEnemiesDistance();
}

void PlayerController::CheckEnemiesDistance() {
  engine::Object* nearest = EnemyManager::NearestEnemy(CurrentPosition());
  if (nearest && IsFighting()) selectedEnemy = nearest;
}

// Unlike CheckEnemiesDistance, this also takes a null result and does not ask for a fight, so the
// target is cleared when no enemy is found.
void PlayerController::OnEnemyDies() { selectedEnemy = EnemyManager::NearestEnemy(CurrentPosition()); }

void PlayerController::FaceTarget() {
  if (!selectedEnemy) return;
  // Turns the model and not the owner. InstantiateBullet reads the model's forward direction, so
  // this also aims the straight shots.
  playerModel->SetLocalEulerAngles(AngleUtilities::GetAngleToTarget(CurrentPosition(), selectedEnemy->Position()));
}

}  // namespace Scripts
