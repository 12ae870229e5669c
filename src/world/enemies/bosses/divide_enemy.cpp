/*
 * Publishes a spawn request for each part when the controller's `die` hook fires, all of them at
 * the place of the dying enemy. The parts come from the template, so they can be of another kind
 * than their parent.
 */
#include "world/enemies/bosses/divide_enemy.h"

#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "world/enemies/enemy_controller.h"
#include "world/enemies/enemy_events.h"

namespace Scripts {

void DivideEnemy::Describe(engine::Fields& fields) {
  fields.Required("enemyTemplate", enemyTemplate);
  fields("divideCount", divideCount);
}

void DivideEnemy::OnCreate() { Owner().Require<EnemyController>().die.Add(this, &DivideEnemy::DivideIn); }

void DivideEnemy::DivideIn() {
  for (int i = 0; i < divideCount; ++i) {
    PubSubManager::Publish(SpawnAdditionalEnemiesEvent{enemyTemplate, Owner().Position()});
  }
}

}  // namespace Scripts
