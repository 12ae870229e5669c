/*
 * Turns an aura's contact with an enemy into the effect of its kind. `AuraEffect` filters the
 * trigger by tag and hands the collider's owner to `Touch`, where fire and toxic auras inflict a
 * status effect and lightning strikes at once, each with the aura's damage.
 */
#include "hero/abilities/auras/aura_effects.h"

#include "core/tags.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "hero/abilities/effects/lightning_object.h"
#include "hero/abilities/effects/status_effect.h"

namespace Scripts {

void AuraEffect::OnTriggerEnter(engine::Collider& other) {
  if (other.HasTag(Tags::Enemy)) Touch(other.Owner());
}

void FireAuraEffect::Describe(engine::Fields& fields) {
  fields.Required("fireEffectTemplate", fireEffectTemplate);
  fields("damageColor", damageColor);
}

void FireAuraEffect::Touch(engine::Object& enemy) {
  // The template is dereferenced without a check, which relies on `Describe` requiring it.
  StatusEffect::Inflict<FireEffect>(enemy, Damage(), damageColor, *fireEffectTemplate);
}

void ToxicAuraEffect::Describe(engine::Fields& fields) {
  fields.Required("toxicEffectTemplate", toxicEffectTemplate);
  fields("toxicDamageTemplate", toxicDamageTemplate);
  fields("damageColor", damageColor);
}

void ToxicAuraEffect::Touch(engine::Object& enemy) {
  StatusEffect::Inflict<ToxicEffect>(enemy, Damage(), damageColor, *toxicEffectTemplate);
}

void LightningAuraEffect::Describe(engine::Fields& fields) { fields("damageColor", damageColor); }

void LightningAuraEffect::Touch(engine::Object& enemy) {
  const engine::Vec3 kFromAbove{0, 6, 0};
  // The bolt starts six units above the enemy: one at (2, 0, 3) is struck from (2, 6, 3).
  LightningObject::Strike(*lightning, enemy.Position() + kFromAbove, enemy, Damage());
}

void FreezeAuraEffect::Describe(engine::Fields& fields) { fields("freezeEffectTemplate", freezeEffectTemplate); }

void SlowMoAuraEffect::Describe(engine::Fields& fields) { fields("slowEffect", slowEffect); }

}  // namespace Scripts
