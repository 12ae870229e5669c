/*
 * Offers an enemy's shared numbers through two kinds of getter: some return the stored value, the
 * others send it through `Varied` first. `Describe` ties the fields to the asset, and there are no
 * setters, so one enemy cannot change the numbers of another through these getters.
 */
#pragma once

#include "engine/assets/asset.h"
#include "world/rooms/projectiles/bullet_settings.h"

namespace Scripts {

/// An enemy's numbers as an asset, for several enemies to share. Its times and its speed come out a little different
/// at every reading.
class EnemyPreset : public engine::Asset {
 public:
  void Describe(engine::Fields& fields) override;

  // A reference into the preset, valid only as long as the preset lives.
  const BulletSettings& EnemyBulletsSettings() const { return enemyBulletsSettings; }
  float EnemyHealth() const { return enemyHealth; }
  float EnemyAdditionalHealth() const { return enemyAdditionalHealth; }
  float EnemyAttackRange() const { return enemyAttackRange; }
  float EnemyStartDamageValue() const { return enemyStartDamageValue; }
  int EnemyAttackCount() const { return enemyAttackCount; }
  float EnemyAimSpeed() const { return enemyAimSpeed; }
  float EnemyRotateSpeed() const { return enemyRotateSpeed; }
  float EnemyKnockBackForce() const { return enemyKnockBackForce; }
  bool IsRicochet() const { return isRicochet; }

  // This getter and the three below draw anew at each call. Read once and keep the result; a limit
  // that is read again in every frame would jump about.
  float EnemyIdleTime() const { return Varied(enemyIdleTime); }
  float EnemyAimTime() const { return Varied(enemyAimTime); }
  float EnemySpeed() const { return Varied(enemyStartSpeedValue); }
  float EnemyMovementTime() const { return Varied(enemyMovementTime); }

 private:
  static float Varied(float value);

  BulletSettings enemyBulletsSettings;
  float enemyHealth = 0;
  float enemyAdditionalHealth = 0;
  float enemyIdleTime = 0;
  float enemyAttackRange = 0;
  float enemyStartDamageValue = 0;
  int enemyAttackCount = 0;
  float enemyAimSpeed = 0;
  float enemyAimTime = 0;
  float enemyStartSpeedValue = 0;
  float enemyRotateSpeed = 0;
  float enemyMovementTime = 0;
  float enemyKnockBackForce = 0;
  bool isRicochet = false;
};

}  // namespace Scripts
