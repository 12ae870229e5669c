/*
 * Arms a trigger collider for one blow. InitArea stores the damage and the push and switches the
 * collider on; the first hero to enter then takes both, and a flag ignores later entries until the
 * next InitArea.
 */
#include "world/rooms/projectiles/melee_damage_area.h"

#include "world/rooms/hero_contact.h"

namespace Scripts {

void MeleeDamageArea::InitArea(float damage, float knockBackForce) {
  damageValue = damage;
  knockBackForceValue = knockBackForce;
  // Without this reset, an area that had hit once could never hit again.
  damageWasDealt = false;
  auto& damageArea = Owner().Require<engine::Collider>();
  damageArea.SetIsTrigger(true);
  damageArea.SetEnabled(true);
}

void MeleeDamageArea::DisableArea() { Owner().Require<engine::Collider>().SetEnabled(false); }

void MeleeDamageArea::OnTriggerEnter(engine::Collider& other) {
  PlayerHealthBehaviour* hero = HeroOf(other);
  if (!hero || damageWasDealt) return;
  HurtAndPush(*hero, damageValue, DamageSourceType::EnemyMelee, Owner().Position(), knockBackForceValue);
  disableDamageAreas();
  damageWasDealt = true;
}

}  // namespace Scripts
