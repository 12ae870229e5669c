#pragma once

#include <vector>

#include "world/enemies/attacks/enemy_attack.h"

namespace Scripts {

/// Fires a bullet from each of its muzzles at every blow. It does not turn to the hero; the kinds built on it do.
class RangeAttack : public EnemyAttack {
 public:
  void Describe(engine::Fields& fields) override;

 protected:
  void AttackAction() override;
  /// One bullet from every muzzle.
  void Fire(const BulletSettings& settings, float speed) const;
  /// The children of `muzzles` after those of `bulletRoots`.
  std::vector<engine::Object*> Muzzles() const;

  /// Where a lobbed bullet comes down.
  engine::Vec3 lastTargetPosition;

 private:
  BulletSettings bulletSettings;
  std::vector<engine::Ref<engine::Object>> bulletRoots;
  /// A whole pattern of muzzles at once.
  engine::Ref<engine::Object> muzzles;
  /// Bullets fly outwards from the model through their muzzles, instead of the way that it faces.
  bool applyBulletDirection = false;
};

}  // namespace Scripts
