#pragma once

namespace Scripts {

/// The kinds of ability. Saved runs hold these numbers, so the order is fixed.
enum class AbilityType {
  HpUp,
  DamageUp,
  AttackSpeedUp,
  CritChanceUp,
  Heal,
  FireEffect,
  ToxicEffect,
  SlowMoEffect,
  FreezeEffect,
  ExplosiveDeathEffect,
  LightningEffect,
  WallsRicochet,
  EnemyRicochet,
  GhostWalk,
  IceWalk,
  PlusForwardBullet,
  PlusBackwardBullet,
  PlusDiagonalBullets,
  PlusSideBullets,
  DoubleBullets,
  ShieldAura,
  FireAura,
  ToxicAura,
  FreezeAura,
  LightningAura,
  SlowMoAura,
  ImmortalityEffect,
  KillLifeSteal,
  BerserkMod,
  SmartEffect,
  PierceBullet,
  ExplosiveBullet,
};

}  // namespace Scripts
