#pragma once

#include <vector>

#include "core/game_state/game_state.h"
#include "engine/assets/template.h"

namespace engine {
class Body;
}

namespace Scripts {

/// What an attack tells the bullet that it fires.
struct BulletValues {
  float damage = 0;
  float speed = 0;
  float knockBackForce = 0;
  bool isRicochet = false;
  int ricochetCount = 0;
  engine::Vec3 playerPosition;
};

/// An enemy's bullet, which flies straight on; the other kinds differ from it in their flight. It ends at the first
/// thing that it meets, unless it has a ricochet left, and it outlives the clearing of its room.
///
/// One that is given no values, as a turret's, has the speed of its template, and its template's damage at the
/// strength of the location and the difficulty.
class EnemyBulletBehaviour : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  virtual void SetBulletValues(const BulletValues& given) {
    values = given;
    hasValues = true;
  }
  /// Only the first call counts.
  void DestroyBullet();

  engine::Object& BulletTransform() const { return Owner(); }

  float BulletSpeedMultiplier = 1;

 protected:
  void OnPhysicsStep() override;
  /// Where its end is shown.
  virtual engine::Vec3 HitPosition() const;

  BulletValues values;
  engine::Ref<engine::Body> body;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnGameStateChanged(const GameStateChangeEvent& event);

  /// False when the bullet is spent on what it has met.
  bool Survives(const engine::Collider& other);
  void ReleaseTrails() const;

  engine::Ref<engine::Template> muzzleTemplate;
  engine::Ref<engine::Template> hitTemplate;
  std::vector<engine::Ref<engine::Object>> trails;
  /// In per cent. It scatters only the muzzle's flash.
  float accuracy = 100;
  engine::Vec3 offset;
  bool hasValues = false;
};

}  // namespace Scripts
