/*
 * Turns a bullet's hit into burning, poison or lightning. SetDamage stores a share of the damage,
 * and ApplyEffect spends it on a target, so SetDamage has to come first: until then the share is
 * 0. Burn and poison stay on the object that was hit, while lightning hurts only its neighbours.
 */
#include "hero/abilities/effects/bullet_abilities.h"

#include "core/tags.h"
#include "engine/assets/fields.h"
#include "engine/scene/log.h"
#include "hero/abilities/effects/lightning_object.h"
#include "hero/abilities/effects/status_effect.h"
#include "world/enemies/enemy_manager.h"

namespace Scripts {

void DamagingBulletAbility::Describe(engine::Fields& fields) { fields.Required("damagePercent", damagePercent); }

void FireBulletEffect::Describe(engine::Fields& fields) {
  DamagingBulletAbility::Describe(fields);
  fields.Required("fireEffectTemplate", fireEffectTemplate);
  fields("damageColor", damageColor);
}

void FireBulletEffect::ApplyEffect(engine::Object& target) {
  if (!target.Get<FireEffect>()) engine::Log::Info("FireEffect");
  StatusEffect::Inflict<FireEffect>(target, damageValue, damageColor, *fireEffectTemplate);
}

void ToxicBulletEffect::Describe(engine::Fields& fields) {
  DamagingBulletAbility::Describe(fields);
  fields.Required("toxicEffectTemplate", toxicEffectTemplate);
  fields("toxicDamageTemplate", toxicDamageTemplate);
  fields("damageColor", damageColor);
}

void ToxicBulletEffect::ApplyEffect(engine::Object& target) {
  StatusEffect::Inflict<ToxicEffect>(target, damageValue, damageColor, *toxicEffectTemplate);
}

void LightningAbility::Describe(engine::Fields& fields) {
  DamagingBulletAbility::Describe(fields);
  fields.Required("lightningObjectTemplate", lightningObjectTemplate);
  fields("radiusEffect", radiusEffect);
}

void LightningAbility::ApplyEffect(engine::Object& target) {
  if (!target.HasTag(Tags::Enemy)) return;
  for (engine::Object* other : EnemyManager::GetMultipleNearestEnemies(target.Position())) {
    // Stopping here, rather than skipping one enemy, relies on the list running from nearest to
    // farthest. With a radius of 5, neighbours at 2, 4 and 6 give two bolts, and the loop ends at
    // the third.
    if (glm::distance(other->Position(), target.Position()) > radiusEffect) break;
    // The target may be in the list itself, at distance 0, and must not be struck by its own bolt.
    if (other != &target) {
      LightningObject::Strike(*lightningObjectTemplate, LightningObject::AimAt(target), *other, damageValue);
    }
  }
}

void FreezeBulletEffect::Describe(engine::Fields& fields) { fields("freezeEffectTemplate", freezeEffectTemplate); }

void SlowMoBulletEffect::Describe(engine::Fields& fields) { fields("slowEffect", slowEffect); }

}  // namespace Scripts
