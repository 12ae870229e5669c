#pragma once

#include "world/rooms/projectiles/enemy_bullet_behaviour.h"

namespace Scripts {

/// A bullet that is lobbed in one arc to where the hero stood, with a marker on that spot.
class ParabolaBullet : public EnemyBulletBehaviour {
 public:
  void Describe(engine::Fields& fields) override;
  void SetBulletValues(const BulletValues& given) override;

 private:
  void OnPhysicsStep() override;
  void OnDestroy() override;

  /// It then misses by a unit, and takes a time of its own.
  bool applyAccuracy = false;
  engine::Ref<engine::Template> bulletFinalZoneEffect;
  float heightValue = 2;
  /// The seconds of its flight.
  float accuracySpeed = 1.5f;

  bool isMovementStarts = false;
  engine::Ref<engine::Object> bulletFinalZone;
};

}  // namespace Scripts
