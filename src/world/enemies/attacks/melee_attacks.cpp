/*
 * Attacks that hurt through damage areas on the enemy's children. MeleeAttack collects the areas,
 * arms them at the blow and disarms them when the cycle ends. HitAttack adds turning to the hero
 * while it aims, and ChargeAttack adds a push forward. BiteAttack arms its areas as soon as it is
 * created, and again some time after they are disarmed.
 */
#include "world/enemies/attacks/melee_attacks.h"

#include "world/enemies/enemy_manager.h"
#include "world/rooms/projectiles/melee_damage_area.h"

namespace Scripts {
namespace {

constexpr float kChargeImpulsePerRange = 10;

}  // namespace

void MeleeAttack::OnCreate() {
  EnemyAttack::OnCreate();
  if (!controller) return;
  for (MeleeDamageArea* area : Owner().GetAllInChildren<MeleeDamageArea>()) {
    damageAreaList.emplace_back(area);
    // One area's signal disarms the whole list, not just the area that sent it.
    area->disableDamageAreas.Add(this, &MeleeAttack::DisableAllDamageAreas);
  }
  if (!damageAreaList.empty()) DisableAllDamageAreas();
}

void MeleeAttack::AttackAction() {
  PlayAttackSound();
  for (const auto& area : damageAreaList) area->InitArea(DamageValue(), controller->EnemyKnockBackForce());
}

void MeleeAttack::AfterAttackAction() {
  // Comes before the base call, which may send the enemy back to moving.
  DisableAllDamageAreas();
  EnemyAttack::AfterAttackAction();
}

void MeleeAttack::DisableAllDamageAreas() {
  for (const auto& area : damageAreaList) area->DisableArea();
}

void BiteAttack::OnCreate() {
  MeleeAttack::OnCreate();
  if (controller) AttackAction();
}

void BiteAttack::DisableAllDamageAreas() {
  MeleeAttack::DisableAllDamageAreas();
  StartRoutine("EnableOnes", EnableOnes());
}

engine::Routine BiteAttack::EnableOnes() {
  while (currentDamageDealDelay > 0) {
    currentDamageDealDelay -= LocalTime();
    co_await engine::NextFrame{};
  }
  // Refilled for the next wait, since the loop above has used it up.
  currentDamageDealDelay = kRearmDelay;
  AttackAction();
}

void HitAttack::OnAimState() {
  MeleeAttack::OnAimState();
  // Runs under the shared name, so that the base StopAttack also ends it if the enemy moves again
  // before it strikes.
  StartRoutine(kFaceTarget, TrackTarget());
}

void HitAttack::OnAttackState() {
  StopRoutine(kFaceTarget);
  MeleeAttack::OnAttackState();
}

void ChargeAttack::AttackAction() {
  // Heard twice over, which makes a charge louder than a blow.
  PlayAttackSound();
  HitAttack::AttackAction();
  const float range = controller->AttackRange() * EnemyManager::TimeMultiplier();
  // The push follows the way the enemy faces: an attack range of 3 at a multiplier of 1 gives an
  // impulse of 30.
  enemyRigidbody->AddImpulse(ObjectTransform().Forward() * (range * kChargeImpulsePerRange));
}

}  // namespace Scripts
