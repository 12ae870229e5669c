/*
 * Runs a blast from its first frame to its removal. ApplyBulletSettings must come before OnStart,
 * because the growth started there ends at the size recorded by it. While the object grows, both
 * triggers and solid contacts lead to the same test and hit.
 */
#include "world/rooms/obstacles/barrel_explosion_effect.h"

#include "core/audio/audio_manager.h"
#include "engine/assets/fields.h"
#include "engine/time/time.h"
#include "world/rooms/hero_contact.h"
#include "world/rooms/passing_effect.h"

namespace Scripts {
namespace {

/// In scale a second.
constexpr float kSwellSpeed = 10;

}  // namespace

void BarrelExplosionEffect::Describe(engine::Fields& fields) {
  fields("explosionEffect", explosionEffect);
  fields("explosionSound", explosionSound);
}

void BarrelExplosionEffect::ApplyBulletSettings(float bulletDamage, float bulletKnockBackForce,
                                                engine::LayerMask objectsToInteract) {
  interactableObjects = objectsToInteract;
  damage = bulletDamage;
  knockBackForce = bulletKnockBackForce;
  // Must be read before Swell runs, which overwrites the scale from its first frame on.
  startSize = Owner().LocalScale();
}

void BarrelExplosionEffect::OnStart() {
  PlayEffect(explosionEffect, Owner().Position());
  AudioManager::PlaySfx(explosionSound, 0.5f);
  StartRoutine(Swell());
}

engine::Routine BarrelExplosionEffect::Swell() {
  // Only the authored x counts, and the growth is uniform: an x of 3 takes about 0.3 seconds at 10
  // a second.
  for (float size = 0; size < startSize.x; size += kSwellSpeed * engine::Time::Delta()) {
    Owner().SetLocalScale(engine::Vec3{size});
    co_await engine::NextFrame{};
  }
  Owner().Destroy();
}

void BarrelExplosionEffect::OnTriggerEnter(engine::Collider& other) {
  PlayerHealthBehaviour* hero = HeroOf(other);
  if (!hero || !interactableObjects.Contains(other.Owner().Layer())) return;
  // With damage at 0.3 and a maximum of 200, the hit is 60 points.
  HurtAndPush(*hero, hero->HealthMaxValue() * damage, DamageSourceType::ObstaclesDamage, Owner().Position(),
              knockBackForce);
}

void BarrelExplosionEffect::OnCollisionEnter(const engine::Collision& collision) { OnTriggerEnter(collision.other); }

}  // namespace Scripts
