/*
 * Turns each stat ability into one published event. OnStart has the subclass announce its amount
 * and then destroys the object, so a setter has to be called before the first run to have any
 * effect on the event.
 */
#include "hero/abilities/stat_abilities.h"

#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "hero/abilities/ability_events.h"
#include "hero/health/health_events.h"

namespace Scripts {

void StatAbility::OnStart() {
  Announce();
  Owner().Destroy();
}

void HpUp::Describe(engine::Fields& fields) { fields("healValue", healValue); }

// In whole percent, unlike the fraction that Heal sends: the default of 20 adds 100 to a base
// health of 500.
void HpUp::Announce() const { PubSubManager::Publish(HpUpEvent{.MaxHpIncreaseValue = healValue}); }

void DamageUp::Describe(engine::Fields& fields) { fields.Required("damageMultiplierPercent", damageMultiplierPercent); }

void DamageUp::Announce() const { PubSubManager::Publish(DamageIncreaseEvent{damageMultiplierPercent}); }

void AttackSpeedUp::Describe(engine::Fields& fields) {
  fields.Required("attackSpeedMultiplierPercent", attackSpeedMultiplierPercent);
}

void AttackSpeedUp::Announce() const {
  PubSubManager::Publish(AttackSpeedMultiplierEvent{attackSpeedMultiplierPercent});
}

void CritUp::Describe(engine::Fields& fields) {
  fields.Required("critChanceIncreaseValue", critChanceIncreaseValue);
  fields.Required("critIncreaseValue", critIncreaseValue);
}

void CritUp::Announce() const { PubSubManager::Publish(CritChanceUpEvent{critChanceIncreaseValue, critIncreaseValue}); }

void Heal::Announce() const {
  // With the percent flag set, 0.4 gives 80 health back to a hero whose maximum is 200.
  PubSubManager::Publish(HealPlayerEvent{.HealValue = kHealValue, .IsPercentValue = true});
}

}  // namespace Scripts
