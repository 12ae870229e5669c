/*
 * Passes the hero's damage on from an aura to its orbs. Each kind fills the shared effects list in
 * Describe, so that has to run before SetDamage, which would otherwise loop over nothing.
 */
#include "hero/abilities/auras/orbiting_auras.h"

#include "engine/assets/fields.h"

namespace Scripts {

void DamagingAura::Describe(engine::Fields& fields) { fields.Required("damagePercent", damagePercent); }

void DamagingAura::SetDamage(float damage) {
  // A fraction, not a number out of 100: 0.3 of a damage of 50 gives each orb 15.
  for (const auto& effect : effects) effect->SetDamage(damagePercent * damage);
}

void FireAura::Describe(engine::Fields& fields) {
  DamagingAura::Describe(fields);
  fields.Required("fireAuraEffects", effects);
}

void ToxicAura::Describe(engine::Fields& fields) {
  DamagingAura::Describe(fields);
  fields.Required("toxicAuraEffects", effects);
}

void LightningAura::Describe(engine::Fields& fields) {
  DamagingAura::Describe(fields);
  fields.Required("lightningObject", lightningObject);
  fields.Required("lightningAuraEffects", effects);
}

void LightningAura::SetDamage(float damage) {
  DamagingAura::SetDamage(damage);
  // The list holds the base type, so the lightning part is looked up on the orb's own object.
  for (const auto& effect : effects) effect->Owner().Require<LightningAuraEffect>().SetLightning(lightningObject);
}

}  // namespace Scripts
