/*
 * Flies a bullet forward and settles what happens when it meets something. Trigger and collision
 * contacts both ask Survives, which also deals the hero's damage, and a bullet that does not
 * survive goes through DestroyBullet. Destruction is marked on the owner, and both methods test
 * that mark, so several contacts in one step count once.
 */
#include "world/rooms/projectiles/enemy_bullet_behaviour.h"

#include "core/events/pub_sub_manager.h"
#include "core/math/angle_utilities.h"
#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/render/particle_effect.h"
#include "world/locations/game_difficulty_manager.h"
#include "world/rooms/hero_contact.h"
#include "world/rooms/passing_effect.h"
#include "world/rooms/projectiles/explosion_area.h"

namespace Scripts {

void EnemyBulletBehaviour::Describe(engine::Fields& fields) {
  fields("muzzleTemplate", muzzleTemplate);
  fields("hitTemplate", hitTemplate);
  fields("trails", trails);
  fields("accuracy", accuracy);
  fields("offset", offset);
  fields("bulletDamage", values.damage);
  fields("bulletSpeed", values.speed);
}

void EnemyBulletBehaviour::OnCreate() {
  body = Owner().Require<engine::Body>();
  PubSubManager::RegisterListener<GameStateChangeEvent>({this, &EnemyBulletBehaviour::OnGameStateChanged}, true);
}

void EnemyBulletBehaviour::OnStart() {
  // Values from an attack are used as given; only the template's own damage is multiplied here.
  if (!hasValues) values.damage *= GameDifficultyManager::Instance().DifficultyMultipulier_ATK;
  if (accuracy < 100) {
    // An accuracy of 90 gives a scatter of 0.1, so y and z fall between -0.1 and 0.1. This
    // replaces the authored offset, which is kept at 100.
    const float scatter = 1 - accuracy / 100;
    offset = {0, engine::Random::Looks().Range(-scatter, scatter), engine::Random::Looks().Range(-scatter, scatter)};
  }
  PlayEffect(muzzleTemplate, Owner().Position(), engine::LookRotation(Owner().Forward() + offset));
}

void EnemyBulletBehaviour::OnPhysicsStep() {
  // Set anew in every step, so a ricochet needs only to turn the object for the flight to follow.
  body->SetVelocity(Owner().Forward() * (values.speed * BulletSpeedMultiplier));
}

void EnemyBulletBehaviour::OnGameStateChanged(const GameStateChangeEvent& event) {
  const GameState state = event.GameState;
  if (state != GameState::Game && state != GameState::LevelComplete && state != GameState::PreLevelFailed) {
    DestroyBullet();
  }
}

void EnemyBulletBehaviour::OnTriggerEnter(engine::Collider& other) {
  // A bullet with a ricochet left flies on through a trigger, neither turning nor using up a
  // bounce.
  if (!Survives(other)) DestroyBullet();
}

void EnemyBulletBehaviour::OnCollisionEnter(const engine::Collision& collision) {
  // At the seam between two blocks one bounce is reported twice, and the second would turn it back in.
  const bool isLeaving = glm::dot(Owner().Forward(), collision.contacts.front().normal) > 0;
  // Flying along +x into a wall whose normal is -x gives a negative product and a bounce; the
  // repeated report then gives a positive one and is dropped. The hero is exempt, so he is hit
  // from either side.
  if (isLeaving && !HeroOf(collision.other)) return;
  if (!Survives(collision.other)) return DestroyBullet();
  --values.ricochetCount;
  Owner().SetEulerAngles(AngleUtilities::ReflectAngle(Owner().EulerAngles(), collision, 0));
}

bool EnemyBulletBehaviour::Survives(const engine::Collider& other) {
  if (Owner().IsDoomed()) return false;
  if (PlayerHealthBehaviour* hero = HeroOf(other)) {
    // The damage is in health points here, not a share of the maximum as with the obstacles.
    HurtAndPush(*hero, values.damage, DamageSourceType::EnemyRange, HitPosition(), 1);
    return false;
  }
  // A count of 2 allows two bounces, and the third contact ends the bullet.
  return values.isRicochet && values.ricochetCount > 0;
}

engine::Vec3 EnemyBulletBehaviour::HitPosition() const { return Owner().Position(); }

void EnemyBulletBehaviour::DestroyBullet() {
  if (Owner().IsDoomed()) return;
  // Must come before Destroy, or trails attached to the bullet would vanish along with it.
  ReleaseTrails();
  if (const engine::Object* hit = PlayEffect(hitTemplate, HitPosition(), Owner().Rotation())) {
    // A hit effect that carries an ExplosionArea passes the bullet's damage on to it.
    if (auto* area = hit->Get<ExplosionArea>()) area->InitializeArea(values.damage);
  }
  Owner().Destroy();
}

void EnemyBulletBehaviour::ReleaseTrails() const {
  for (const auto& trail : trails) {
    if (!trail) continue;
    trail->SetParent(nullptr);
    // Ends the emission, so that the particles already in the air can fade before the trail is
    // destroyed.
    if (auto* particles = trail->Get<engine::ParticleEffect>()) particles->Stop();
    DestroyWhenPlayed(*trail);
  }
}

}  // namespace Scripts
