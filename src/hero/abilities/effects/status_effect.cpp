/*
 * Runs one damage-over-time effect on an enemy. SetDamage stores the damage and attaches a pooled
 * visual, OnStart fills the count and starts Tick, and Tick removes the component at the end, on
 * which OnDestroy gives the visual back.
 */
#include "hero/abilities/effects/status_effect.h"

#include "core/pooling/pooling_manager.h"
#include "hero/health/damage_source_type.h"
#include "world/enemies/enemy_controller.h"

namespace Scripts {

void StatusEffect::SetDamage(float damage, engine::Color damageColor, const engine::Template& visual) {
  currentDamage = damage;
  damageTextColor = damageColor;
  instantiatedEffect = PoolingManager::GetPooledObject(visual);
  instantiatedEffect->SetParentKeepingLocal(&Owner());
  instantiatedEffect->SetLocalPosition({0, kind.visualHeight, 0});
  instantiatedEffect->SetActive(true);
}

void StatusEffect::DestroyEffect() {
  // The reference is cleared below, so a second call does nothing.
  if (!instantiatedEffect) return;
  instantiatedEffect->SetActive(false);
  instantiatedEffect->SetParentKeepingLocal(nullptr);
  instantiatedEffect = nullptr;
}

void StatusEffect::OnStart() {
  AddTicks();
  StartRoutine(Tick());
}

engine::Routine StatusEffect::Tick() {
  // The count is read afresh each round, so AddTicks can prolong a running effect. Left alone, a
  // burn ticks 5 times, first after 1.5 seconds and last at about 7.5.
  while (damageTicsCount > 0) {
    co_await engine::Seconds{kind.ticsDelayTime};
    --damageTicsCount;
    Owner().Require<EnemyController>().GetDamage(currentDamage, {}, DamageSourceType::PlayerRange, kind.textType);
    co_await engine::NextFrame{};
  }
  DestroyComponent();
}

}  // namespace Scripts
