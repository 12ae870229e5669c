/*
 * Answers a blow with requests for more enemies, sent as events that carry a template and the
 * summoner's own position; the spawning is left to the listeners.
 */
#include "world/enemies/attacks/summon_enemies.h"

#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "world/enemies/enemy_events.h"

namespace Scripts {
namespace {

constexpr int kSummonsPerBlow = 2;

}  // namespace

void SummonEnemies::Describe(engine::Fields& fields) {
  EnemyAttack::Describe(fields);
  fields("enemyTemplate", enemyTemplate);
}

void SummonEnemies::AttackAction() {
  // The draw below needs at least one template to index.
  if (enemyTemplate.empty()) return;
  for (int i = 0; i < kSummonsPerBlow; ++i) {
    const int drawn = engine::Random::Range(0, int(enemyTemplate.size()) - 1);
    PubSubManager::Publish(SpawnAdditionalEnemiesEvent{enemyTemplate[drawn], Owner().Position()});
  }
}

}  // namespace Scripts
