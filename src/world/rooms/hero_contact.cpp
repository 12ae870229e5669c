/*
 * Finds the hero's health behind a touched collider and passes hits on to it. HurtByShare does its
 * own lookup and ignores other colliders, while Hurt and HurtAndPush take a reference, so their
 * callers must test HeroOf for null first.
 */
#include "world/rooms/hero_contact.h"

#include "core/math/angle_utilities.h"
#include "core/tags.h"
#include "engine/physics/body.h"

namespace Scripts {

PlayerHealthBehaviour* HeroOf(const engine::Collider& collider) {
  // A tagged collider with no attached body also gives null.
  const engine::Body* body = collider.HasTag(Tags::Player) ? collider.AttachedBody() : nullptr;
  return body ? body->Owner().Get<PlayerHealthBehaviour>() : nullptr;
}

void Hurt(PlayerHealthBehaviour& hero, float damage, DamageSourceType source, TextType textType) {
  hero.TakeDamage(damage, {}, false, source, textType);
}

void HurtAndPush(PlayerHealthBehaviour& hero, float damage, DamageSourceType source, const engine::Vec3& origin,
                 float force) {
  const engine::Vec3 away = AngleUtilities::GetDirectionBetweenTwoVectors(origin, hero.Owner().Position());
  hero.TakeDamage(damage, away * force, force > 0, source, TextType::DefaultDamage);
}

void HurtByShare(const engine::Collider& collider, float share, DamageSourceType source) {
  // The share becomes points here: 0.25 of a maximum of 200 takes 50, whatever health is left.
  if (PlayerHealthBehaviour* hero = HeroOf(collider)) Hurt(*hero, hero->HealthMaxValue() * share, source);
}

}  // namespace Scripts
