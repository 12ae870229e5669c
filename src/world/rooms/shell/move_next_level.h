#pragma once

#include "engine/scene/component.h"

namespace engine {
class Sound;
}

namespace Scripts {

/// The exit in the opened door: starts the change of room when the hero walks in.
class MoveNextLevel : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine Leave();

  engine::Ref<engine::Sound> openSound;
};

}  // namespace Scripts
