#pragma once

#include "world/rooms/obstacles/turret.h"

namespace Scripts {

/// A turret that fires down one lane, chosen by chance when the room is built.
class StaticTurret : public Turret {
 public:
  void Describe(engine::Fields& fields) override;

  /// A quarter turn.
  void ChangeAngle() const;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  engine::Ref<engine::Object> modelToChangeStartAngle;
};

/// A feeler before a fixed turret's muzzle: until the fight begins, it turns the turret away from what it touches.
class StaticTurretTrigger : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnGameStateChanged(const GameStateChangeEvent& event);

  engine::Ref<StaticTurret> parentTurret;
};

}  // namespace Scripts
