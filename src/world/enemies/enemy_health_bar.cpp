/*
 * Holds an enemy's health, shows what is left of it and ends the enemy when nothing is. `SetEnemy`
 * must come first: it scales the health and ties bar and controller to each other. After that the
 * controller passes its hits to `GetDamage`, which subtracts and announces them; the last one
 * calls `Kill` on the controller and then destroys the bar.
 */
#include "world/enemies/enemy_health_bar.h"

#include "core/audio/audio_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state.h"
#include "engine/assets/fields.h"
#include "engine/assets/split.h"
#include "engine/math/numbers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "framework/global_context.h"
#include "world/enemies/bosses/boss_behaviour_change.h"
#include "world/enemies/enemy_controller.h"
#include "world/enemies/enemy_events.h"
#include "world/locations/game_difficulty_manager.h"
#include "world/locations/monster_spawn_manager.h"

namespace Scripts {

void EnemyHealthBar::Describe(engine::Fields& fields) {
  fields("damageTakeSound", damageTakeSound);
  fields("hpBarValue", hpBarValue);
  fields("enemyOffset", enemyOffset);
  fields("powerLevelText", powerLevelText);
  fields("allSprites", allSprites);
}

void EnemyHealthBar::OnCreate() {
  PubSubManager::RegisterListener<GameStateChangeEvent>({this, &EnemyHealthBar::OnGameStateChanged}, true);
}

void EnemyHealthBar::OnGameStateChanged(const GameStateChangeEvent& event) {
  const GameState state = event.GameState;
  // Three states keep the bar; any other, including one added later, removes it.
  if (state != GameState::None && state != GameState::Game && state != GameState::PreLevelFailed) Owner().Destroy();
}

void EnemyHealthBar::SetEnemy(engine::Object& enemy, float startHealth) {
  // A health of 100 with multipliers of 1.5 and 2 starts at 300.
  startHealthValue = currentHealthValue =
      GameDifficultyManager::Instance().DifficultyMultipulier_HP * startHealth * MonsterSpawnManager::StatMultipulier();
  controller = enemy.Require<EnemyController>();
  controller->InitHealthBar(*this);
  UpdateBar();
  // Places the bar at once instead of leaving it where it was created until its next frame.
  Follow();
  if (powerLevelText && Brimsel::GlobalContext::Environment().IsDebugBuild()) ShowPowerLevel();

  isBoss = enemy.Get<BossBehaviourChange>() != nullptr;
  if (!isBoss) return;
  for (const auto& sprite : allSprites) sprite->SetEnabled(false);
  // Sends the scaled health, so that the damage reported later is on the same scale.
  PubSubManager::Publish(SetBossHealthEvent{startHealthValue});
}

void EnemyHealthBar::ShowPowerLevel() {
  const std::string name = engine::ReplaceAll(controller->Owner().Name(), "(Clone)", "");
  powerLevelText->SetText(name + "\nPL: " + std::to_string(controller->PowerLevel()));
  powerLevelText->Owner().SetActive(true);
}

void EnemyHealthBar::Follow() {
  if (controller) Owner().SetPosition(controller->Owner().DrawnPosition() + enemyOffset * controller->Height());
}

void EnemyHealthBar::GetDamage(float damage, TextType damageType) {
  // Hits after the last one do nothing, so `Kill` is called from here only once.
  if (currentHealthValue <= 0) return;
  currentHealthValue -= damage;
  if (isBoss) PubSubManager::Publish(BossHealthChangeEvent{damage});
  AudioManager::PlaySfx(damageTakeSound, 0.25f);
  UpdateBar();
  // Only the number shown is rounded; the health loses the exact damage.
  PubSubManager::Publish(DropTextEvent{Owner(), damageType, engine::Round(damage)});
  if (currentHealthValue > 0) return;
  controller->Kill();
  Owner().Destroy();
}

void EnemyHealthBar::UpdateBar() {
  // The cutoff is the share that is lost: 75 left of 300 gives 0.75. It divides by the start
  // value, so `SetEnemy` must have set that first.
  if (hpBarValue) hpBarValue->SetAlphaCutoff(1 - currentHealthValue / startHealthValue);
}

}  // namespace Scripts
