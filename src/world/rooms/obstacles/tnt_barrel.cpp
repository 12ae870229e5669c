/*
 * Swaps a barrel for its blast when a bullet enters it. The blast is created inactive, given its
 * damage, force and layer mask, and only then activated, so that it starts with its values in
 * place.
 */
#include "world/rooms/obstacles/tnt_barrel.h"

#include "core/tags.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "world/rooms/obstacles/barrel_explosion_effect.h"

namespace Scripts {

void TntBarrel::Describe(engine::Fields& fields) {
  fields("tempestKnockBackForce", tempestKnockBackForce);
  fields.Required("explosionEffectTemplate", explosionEffectTemplate);
  fields("objectsToDamage", objectsToDamage);
  fields("damageToDeal", damageToDeal);
}

void TntBarrel::SetUpValues(float damage, float knockBackForce) {
  damageToDeal = damage;
  knockBackForceToApply = knockBackForce;
}

void TntBarrel::OnTriggerEnter(engine::Collider& other) {
  // Exploding deactivates the barrel, so a second bullet arriving at the same moment sets off no
  // second blast.
  if (other.HasTag(Tags::Bullet) && Owner().IsActive()) Explode();
}

void TntBarrel::Explode() {
  engine::Object& blast = engine::InstantiateInactive(*explosionEffectTemplate);
  blast.SetPosition(Owner().Position() - engine::kUp * 0.1f);
  if (auto* effect = blast.Get<BarrelExplosionEffect>()) {
    // The mask travels with the blast, which hurts the hero only if his collider's layer is in it.
    effect->ApplyBulletSettings(damageToDeal, knockBackForceToApply, objectsToDamage);
  }
  blast.SetActive(true);
  Owner().SetActive(false);
}

}  // namespace Scripts
