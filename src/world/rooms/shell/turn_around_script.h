#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "engine/time/time.h"

namespace Scripts {

/// Spins a prop about the upright axis.
class TurnAroundScript : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("rotateSpeed", rotateSpeed); }

 private:
  void OnFrame() override {
    Owner().SetRotation(engine::FromYaw(rotateSpeed * engine::Time::Delta()) * Owner().Rotation());
  }

  /// Degrees a second.
  float rotateSpeed = 0;
};

}  // namespace Scripts
