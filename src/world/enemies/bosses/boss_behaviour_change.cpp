/*
 * Moves a boss round a list of behaviours, of which one at a time is subscribed.
 * `TakeFirstBehaviour` has to come first, as it drops them all and takes the front one; after that
 * each rest of the controller drops the current one and takes another. `currentTime` is the
 * component's own clock, against which the waiting times are measured.
 */
#include "world/enemies/bosses/boss_behaviour_change.h"

#include "core/audio/audio_manager.h"
#include "engine/assets/fields.h"
#include "engine/time/time.h"
#include "world/enemies/attacks/enemy_attack.h"
#include "world/enemies/movements/enemy_movement.h"

namespace Scripts {

void BossBehaviours::Describe(engine::Fields& fields) {
  fields("timeToUse", timeToUse);
  fields.Required("enemyMovement", enemyMovement);
  fields.Required("enemyAttack", enemyAttack);
}

void BossBehaviours::Subscribe(float time) {
  stashedTime = time;
  enemyAttack->Subscribe();
  enemyMovement->Subscribe();
}

void BossBehaviours::UnSubscribe() const {
  enemyAttack->UnSubscribe();
  enemyMovement->UnSubscribe();
}

// `stashedTime` begins at 0, so a behaviour that was never taken also waits: with a `timeToUse` of
// 10 it is skipped until the clock reaches 10.
bool BossBehaviours::CanSwitch(float newTime) const { return timeToUse <= glm::abs(newTime - stashedTime); }

void BossBehaviourChange::Describe(engine::Fields& fields) {
  fields("bossBehavioursList", bossBehavioursList);
  fields("entranceSound", entranceSound);
}

void BossBehaviourChange::OnCreate() {
  Owner().Require<EnemyController>().idleState.Add(this, &BossBehaviourChange::ChangeBehaviour);
}

void BossBehaviourChange::OnStart() { AudioManager::PlaySfx(entranceSound, 0.6f); }

void BossBehaviourChange::OnFrame() { currentTime += engine::Time::Delta(); }

void BossBehaviourChange::TakeFirstBehaviour() {
  if (bossBehavioursList.empty()) return;
  for (const BossBehaviours& behaviour : bossBehavioursList) behaviour.UnSubscribe();
  bossBehavioursList.front().Subscribe(currentTime);
}

void BossBehaviourChange::ChangeBehaviour() {
  if (bossBehavioursList.empty()) return;
  const auto advance = [this] { currentState = (currentState + 1) % bossBehavioursList.size(); };
  bossBehavioursList[currentState].UnSubscribe();
  advance();
  // With three behaviours and the first one active, a second that is not due moves the index from
  // 0 over 1 to 2. With only two, the skip leads back to the one just dropped, which is then
  // subscribed again.
  if (!bossBehavioursList[currentState].CanSwitch(currentTime)) advance();
  bossBehavioursList[currentState].Subscribe(currentTime);
}

}  // namespace Scripts
