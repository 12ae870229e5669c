#pragma once

#include "engine/scene/component.h"

namespace engine {
class Trail;
}

namespace Scripts {

/// A spinning heart that waits a moment, flies to the hero and heals a fixed number of points.
class HealthRestoreObject : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void SetHealthValue(float value, engine::Object& hero);

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine Collect();

  engine::Ref<engine::Object> rotateObject;
  float rotateSpeed = 0;
  engine::Ref<engine::Trail> trail;

  engine::Ref<engine::Object> playerTransform;
  float healthRestoreValue = 0;
};

}  // namespace Scripts
