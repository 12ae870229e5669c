/*
 * Hurts an enemy at once and shows a pooled bolt flying to it. Strike sets the bolt's position and
 * target before it activates the bolt, because OnEnable starts the flight from wherever the bolt
 * then is. The flight ends on arrival, when there is no target, or when the time limit runs out.
 * In each case the bolt is only deactivated, which leaves it for the pool to use again.
 */
#include "hero/abilities/effects/lightning_object.h"

#include "core/pooling/pooling_manager.h"
#include "engine/assets/fields.h"
#include "engine/render/line_renderer.h"
#include "engine/time/time.h"
#include "hero/health/damage_source_type.h"
#include "world/enemies/enemy_controller.h"

namespace Scripts {
namespace {

constexpr float kFlightHeight = 0.7f;
constexpr float kArrivalDistance = 0.5f;
constexpr float kLongestLife = 0.3f;

}  // namespace

void LightningObject::Strike(const engine::Template& bolt, const engine::Vec3& origin, engine::Object& enemy,
                             float damage) {
  auto& controller = enemy.Require<EnemyController>();
  if (!controller.CanBeTarget()) return;

  auto& lightning = PoolingManager::GetPooledObject(bolt).Require<LightningObject>();
  lightning.Owner().SetPosition(origin);
  lightning.ApplyLightningStuff(enemy, damage);
  lightning.Owner().SetActive(true);
  if (lightning.impactEffect) engine::Instantiate(*lightning.impactEffect, AimAt(enemy));
  controller.GetDamage(damage, {}, DamageSourceType::PlayerRange, TextType::LightningDamage);
}

engine::Vec3 LightningObject::AimAt(const engine::Object& enemy) {
  // The height is fixed, whatever the enemy's own: one at (3, 2, 5) is aimed at in (3, 0.7, 5).
  return {enemy.Position().x, kFlightHeight, enemy.Position().z};
}

void LightningObject::Describe(engine::Fields& fields) {
  fields.Required("flightSpeed", flightSpeed);
  fields("damageTextColor", damageTextColor);
  fields("arc", arc);
  fields("impactEffect", impactEffect);
}

void LightningObject::ApplyLightningStuff(engine::Object& setTarget, float setDamage) {
  target = setTarget;
  damage = setDamage;
}

void LightningObject::OnEnable() {
  StartRoutine(StartMoving());
  // With the target already in reach, StartMoving can finish at once and switch the object off,
  // and then no timer is needed.
  if (Owner().IsActiveInHierarchy()) StartRoutine(DisableObject());
}

engine::Routine LightningObject::StartMoving() {
  const engine::Vec3 origin = Owner().Position();
  while (target && glm::distance(Owner().Position(), AimAt(*target)) > kArrivalDistance) {
    // Each step covers a share of what is left: at a flightSpeed of 10 and a frame of 0.02
    // seconds, 5 units shrink to 4, then to 3.2. As the steps get ever smaller, arrival is judged
    // by a distance.
    Owner().SetPosition(engine::Lerp(Owner().Position(), AimAt(*target), flightSpeed * engine::Time::Delta()));
    if (arc) arc->SetPositions({origin, Owner().Position()});
    co_await engine::NextFrame{};
  }
  Owner().SetActive(false);
}

engine::Routine LightningObject::DisableObject() {
  co_await engine::Seconds{kLongestLife};
  Owner().SetActive(false);
}

}  // namespace Scripts
