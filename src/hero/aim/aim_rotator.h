#pragma once

#include "engine/scene/component.h"

namespace Scripts {

/// Spins the marker under the hero's target.
class AimRotator : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnFrame() override;

  /// Degrees a second.
  float rotateSpeed = 0;
  engine::Ref<engine::Object> aimObject;
};

}  // namespace Scripts
