#pragma once

#include "world/enemies/attacks/range_attack.h"

namespace Scripts {

/// Follows the hero with its aim, and through all its shots if it fires several.
class ShootWithAiming : public RangeAttack {
 private:
  void OnAimState() override;
  void OnAttackState() override;
  engine::Routine FaceTarget();
};

/// Turns once, to where the hero stood when it began to aim.
class ShootWithoutAiming : public RangeAttack {
 private:
  void OnAimState() override;
  void OnAttackState() override;
  engine::Routine FaceTarget();
};

/// Answers each blow with a burst of shots, of a length and a rhythm left to chance.
class ShootLoop : public RangeAttack {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  static constexpr std::string_view kAttackLoop = "AttackLoop";

  void AttackAction() override { StartRoutine(kAttackLoop, AttackLoop()); }
  void StopAttack() override { StopRoutine(kAttackLoop); }
  engine::Routine AttackLoop();

  BulletSettings specialBulletSettings;
  /// The upper end is excluded.
  engine::Vec2 shootsCountRange;
  engine::Vec2 shootDelayRange;
};

}  // namespace Scripts
