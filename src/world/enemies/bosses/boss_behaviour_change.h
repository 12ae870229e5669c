#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Sound;
}

namespace Scripts {

class EnemyAttack;
class EnemyMovement;

/// One way in which a boss fights: a movement and the attack that follows it.
struct BossBehaviours {
  /// The seconds that must pass before it is taken again.
  float timeToUse = 0;
  engine::Ref<EnemyMovement> enemyMovement;
  engine::Ref<EnemyAttack> enemyAttack;
  /// When it was last taken.
  float stashedTime = 0;

  void Describe(engine::Fields& fields);
  void Subscribe(float time);
  void UnSubscribe() const;
  bool CanSwitch(float newTime) const;
};

/// Makes an enemy a boss, which takes its next behaviour whenever it comes to rest. One that is not due yet is skipped,
/// and the one behind it is taken whether due or not. Without behaviours, a boss uses all that it has at once.
class BossBehaviourChange : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// For the controller, before the boss's life starts.
  void TakeFirstBehaviour();
  void ChangeBehaviour();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  std::vector<BossBehaviours> bossBehavioursList;
  engine::Ref<engine::Sound> entranceSound;
  std::size_t currentState = 0;
  float currentTime = 0;
};

}  // namespace Scripts
