#pragma once

#include "world/rooms/obstacles/turret.h"

namespace Scripts {

/// A turret that fires, waits, and makes a quarter turn, always in the same sense.
class DynamicTurret : public Turret {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  engine::Ref<engine::Object> rotatingObject;
  float delayBeforeChangeAngle = 0;
  /// Degrees a second.
  float rotateSpeed = 90;

  /// 1 or -1.
  float rotateDirection = 1;
  float currentDelayBeforeChangeAngle = 0;
  float currentAngle = 0;
  float nextAngle = 0;
  bool shootWasMade = false;
};

}  // namespace Scripts
