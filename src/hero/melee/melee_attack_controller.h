#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/hook.h"

namespace Scripts {

/// The trigger around the hero that gathers the enemies within reach of the melee. Bosses are beyond it.
class MeleeAttackController : public engine::Component {
 public:
  /// Hands over the list, which fills again in the next physics step. Enemies that died in reach are still on it.
  std::vector<engine::Ref<engine::Collider>> EnemiesInTrigger() { return std::exchange(collidersInTrigger, {}); }

  /// Called in every physics step, for each enemy within reach.
  engine::Hook<> inTriggerEnter;

 private:
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  std::vector<engine::Ref<engine::Collider>> collidersInTrigger;
};

}  // namespace Scripts
