#pragma once

#include "core/game_state/game_state_manager.h"
#include "engine/scene/component.h"

namespace engine {
class Trail;
}

namespace Scripts {

class DropManagerBehaviour;

/// An experience orb. It lies out of the hero's reach, with its trigger off, until the drop manager gives it a value.
class ExperienceObject : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// From now on the hero picks it up by touching it.
  void SetUpExperienceValueToDeal(float value, DropManagerBehaviour& manager);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnGameStateChange(const GameStateChangeEvent& event);

  engine::Ref<engine::Object> rotateObject;
  /// The seconds that half a turn takes.
  float rotateSpeed = 1;
  engine::Ref<engine::Trail> trail;

  float experienceValue = 0;
  engine::Ref<DropManagerBehaviour> managerBehaviour;
};

}  // namespace Scripts
