/*
 * Flies a hero's bullet by physics steps and decides after each hit whether it bounces, pierces or
 * ends. `ApplyBulletSettings` must come before the first step, since speed, damage and budgets are
 * zero until then. `OnPhysicsStep` moves the bullet and sends a ray that hands each newly met
 * enemy to the virtual `DealDamage`, while walls arrive through `OnCollisionEnter`.
 * `isDamageDealt` links the two sides of a hit: it blocks further hits until a bounce to an enemy
 * or a pierce clears it. However the bullet ends, `OnDestroy` shows the last effects.
 */
#include "hero/bullets/player_bullet_behaviour.h"

#include <algorithm>
#include <cmath>

#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "core/math/angle_utilities.h"
#include "core/math/custom_extensions.h"
#include "core/tags.h"
#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_effect.h"
#include "engine/time/time.h"
#include "hero/abilities/ability.h"
#include "hero/abilities/ability_settings.h"
#include "hero/bullets/explosive_bullet_effect.h"
#include "hero/camera/shake_camera_event.h"
#include "hero/run/player_level_manager.h"
#include "world/enemies/enemy_controller.h"
#include "world/enemies/enemy_manager.h"

namespace Scripts {
namespace {

using engine::Vec3;

// Walls give five bounces. Enemies give four, because `EnemyRicochet` counts down before it tests:
// 5 goes to 4, 3, 2 and 1 with a bounce each, and the fifth hit ends the bullet.
constexpr int kRicochetBudget = 5;
constexpr float kWallRicochetLoss = 0.5f;
/// A bounce off an enemy keeps this share for its blast, and then loses some more for the flight.
constexpr float kEnemyRicochetShare = 0.85f;
constexpr float kEnemyRicochetLoss = 0.3f;
constexpr float kBlastShare = 0.2f;
// Both are measured from the origin, so a bullet at x = 101 or z = -51 is ended.
constexpr float kArenaHalfWidth = 100;
constexpr float kArenaHalfLength = 50;

bool IsEnemy(const engine::Collider& collider) {
  return collider.HasTag(Tags::Enemy) || collider.HasTag(Tags::EnemyBoss);
}

/// Lets the particles of an effect live out their lives, and then removes it.
void RemoveWhenPlayed(engine::Object& object) {
  // A particle emitted at the very end of the duration still has its whole lifetime to go, hence
  // the sum. An object without an effect gets no delay.
  const auto* effect = object.GetInChildren<engine::ParticleEffect>();
  object.DestroyAfter(effect ? effect->Duration() + effect->MaxLifetime() : 0);
}

}  // namespace

void PlayerBulletBehaviour::Describe(engine::Fields& fields) {
  fields("explosionEffect", explosionEffect);
  fields("muzzleTemplate", muzzleTemplate);
  fields("hitTemplate", hitTemplate);
  fields("trails", trails);
  fields("accuracy", accuracy);
}

void PlayerBulletBehaviour::OnCreate() {
  if (!muzzleTemplate) return;
  // An accuracy of 80 gives a spread of 0.2, and 100 gives none. The lower bound keeps an accuracy
  // above 100 from turning the range around.
  const float spread = std::max(0.0f, 1 - accuracy / 100);
  engine::RandomSource& looks = engine::Random::Looks();
  const Vec3 offset{0, looks.Range(-spread, spread), looks.Range(-spread, spread)};
  const engine::Quat heading = engine::LookRotation(Owner().Forward() + offset);
  RemoveWhenPlayed(engine::Instantiate(*muzzleTemplate, Owner().Position(), heading));
}

void PlayerBulletBehaviour::ApplySpecialAbility(const AbilitySettings& settings) {
  if (settings.AbilityType() == AbilityType::ExplosiveBullet) isExplosive = true;
  // Pierces add up: a piercing weapon on a bullet whose settings also pierce lets it go through
  // two enemies.
  if (settings.AbilityType() == AbilityType::PierceBullet) ++pierceCount;
}

void PlayerBulletBehaviour::ApplyBulletSettings(float bulletDamage, float bulletSpeed, float bulletKnockBackForce,
                                                bool isEnabledWallRicochet, bool isEnabledEnemyRicochet,
                                                bool isPierce) {
  // The critical values are copied here, so a bullet in flight keeps those it was fired with.
  critChance = PlayerLevelManager::CritChance();
  critDamage = PlayerLevelManager::CritDamage();
  damage = bulletDamage;
  speed = bulletSpeed;
  knockBackForce = bulletKnockBackForce;
  // Without the flag the budget stays 0, and the first wall ends the bullet.
  if (isEnabledWallRicochet) wallRicochetCount = kRicochetBudget;
  if (isEnabledEnemyRicochet) enemiesRicochetCount = kRicochetBudget;
  if (isPierce) ++pierceCount;

  const auto endWithRoom = [this](const GameStateChangeEvent& event) {
    using enum GameState;
    if (event.GameState == Menu || event.GameState == PreGame || event.GameState == LocationComplete) Owner().Destroy();
  };
  PubSubManager::RegisterListener<GameStateChangeEvent>({this, endWithRoom}, true);
}

void PlayerBulletBehaviour::OnPhysicsStep() {
  if (Owner().IsDoomed()) return;
  const Vec3 previousPosition = Owner().Position();
  const Vec3 direction = Owner().Forward();
  // At a speed of 20 and a time step of 0.02 the bullet moves 0.4, and the ray below is 0.8 long.
  const float step = speed * engine::Time::Delta();
  const Vec3 position = previousPosition + direction * step;
  Owner().SetPosition(position);

  // A ray misses what it starts inside, so it also goes over the step just made: otherwise the bullet would pass
  // through an enemy that stands at the muzzle, or that has come towards it since the last step.
  HitEnemiesAlong(previousPosition, direction, 2 * step);

  // Tested after the ray, so an enemy at the very edge is still hit.
  if (std::abs(position.x) > kArenaHalfWidth || std::abs(position.z) > kArenaHalfLength) Owner().Destroy();
}

/// The rays of two steps overlap, and an enemy that both meet is hit only by the first.
void PlayerBulletBehaviour::HitEnemiesAlong(const Vec3& start, const Vec3& direction, float length) {
  // Takes the last step's enemies and leaves the list empty for this one. Both lists are searched
  // below: the old one for the overlap of the rays, the new one for an enemy with several
  // colliders.
  const auto metBefore = std::exchange(enemiesMet, {});
  for (const engine::RayHit& hit : engine::Physics::RaycastAll(start, direction, length)) {
    if (!IsEnemy(*hit.collider)) continue;
    const engine::Ref<engine::Object> enemy = hit.collider->Owner();
    const bool isNew = std::ranges::count(metBefore, enemy) == 0 && std::ranges::count(enemiesMet, enemy) == 0;
    // Noted even when it is not new. Otherwise an enemy that the bullet takes several steps to
    // cross would be forgotten after one step and hit again in the next.
    enemiesMet.push_back(enemy);
    if (isNew) DealDamage(enemy->Require<EnemyController>());
  }
}

void PlayerBulletBehaviour::DealDamage(EnemyController& enemy) {
  // The ray can meet several enemies in one step. Once a hit has spent the bullet, the rest of
  // them get nothing.
  if (std::exchange(isDamageDealt, true)) return;

  const Vec3 towardsShooter = AngleUtilities::GetDirectionBetweenTwoVectors(enemy.ObjectPosition(), Owner().Position());
  const float dealt = CustomExtensions::RollPercent(critChance) ? damage * critDamage : damage;
  // Judged by the result and not by the roll: with a `critDamage` of 1 a lucky roll neither shakes
  // the camera nor changes the text.
  const bool isCritical = dealt > damage;
  if (isCritical) PubSubManager::Publish<ShakeCameraEvent>();
  enemy.GetDamage(dealt, engine::Normalized(towardsShooter) * knockBackForce, DamageSourceType::PlayerRange,
                  isCritical ? TextType::FireDamage : TextType::DefaultDamage);

  for (const auto& ability : abilities) {
    if (!ability) continue;
    // Abilities work from the damage without the critical factor, but with the losses of earlier
    // bounces.
    ability->SetDamage(damage);
    ability->ApplyEffect(enemy.Owner());
  }

  // Bouncing goes before piercing. While the bullet has an enemy budget its pierces are not used
  // up, and they matter only when there is no enemy to bounce to.
  if (enemiesRicochetCount > 0) {
    EnemyRicochet(EnemyManager::NearestEnemy(enemy));
  } else if (pierceCount > 0) {
    // One pierce pays for one enemy, so a bullet with a single pierce hits two and ends at the
    // second. The blast is called directly, because the trails must stay on a bullet that flies
    // on.
    --pierceCount;
    isDamageDealt = false;
    Explode();
  } else {
    Owner().Destroy();
  }
}

void PlayerBulletBehaviour::EnemyRicochet(const engine::Object* nextEnemy) {
  if (!nextEnemy) {
    // A piercing bullet flies on, spent.
    if (pierceCount <= 0) Owner().Destroy();
    // `isDamageDealt` stays set here, which is why the bullet hurts nobody else.
    return;
  }
  if (--enemiesRicochetCount <= 0) {
    Owner().Destroy();
    return;
  }
  // The order matters, since the blast reads `damage`. From 100 it falls to 85, the blast takes 17
  // from that, and the bullet flies on with 59.5.
  damage *= kEnemyRicochetShare;
  ShowEndEffects();
  damage -= kEnemyRicochetLoss * damage;
  // Aimed once, at where the enemy stands now. The bullet does not follow it afterwards.
  Owner().SetEulerAngles(AngleUtilities::GetAngleToTarget(Owner().Position(), nextEnemy->Position()));
  isDamageDealt = false;
}

void PlayerBulletBehaviour::OnCollisionEnter(const engine::Collision& collision) {
  // Enemies are the ray's business. Handled here as well, they would use up wall bounces or end a
  // piercing bullet.
  if (IsEnemy(collision.other)) return;
  // At the seam between two blocks one bounce reports two contacts, and the second would turn it back in.
  if (glm::dot(Owner().Forward(), collision.contacts.front().normal) > 0) return;

  if (wallRicochetCount <= 0) {
    Owner().Destroy();
    return;
  }
  --wallRicochetCount;
  // Each wall halves the damage: 100, 50, 25. `isDamageDealt` is left alone, so a spent bullet
  // stays spent after the bounce.
  damage -= kWallRicochetLoss * damage;
  Owner().SetEulerAngles(AngleUtilities::ReflectAngle(Owner().EulerAngles(), collision, 0));
}

void PlayerBulletBehaviour::OnDestroy() { ShowEndEffects(); }

void PlayerBulletBehaviour::ShowEndEffects() {
  // Emptying the list makes a second call harmless: after a bounce off an enemy the trails are
  // already gone, and `OnDestroy` shows only the blast and the hit effect.
  for (const auto& trail : std::exchange(trails, {})) {
    // Detached first, or the trail would vanish together with the bullet instead of fading out.
    trail->SetParent(nullptr);
    if (auto* effect = trail->Get<engine::ParticleEffect>()) effect->Stop();
    RemoveWhenPlayed(*trail);
  }
  Explode();
  if (hitTemplate) RemoveWhenPlayed(engine::Instantiate(*hitTemplate, Owner().Position(), Owner().Rotation()));
}

void PlayerBulletBehaviour::Explode() const {
  if (!isExplosive) return;
  // Created inactive, so that damage and position are in place before the blast wakes. An
  // explosive bullet must have an `explosionEffect`, which is not tested here.
  engine::Object& blast = engine::InstantiateInactive(*explosionEffect);
  blast.Require<ExplosiveBulletEffect>().InitExplosion(kBlastShare * damage);
  blast.SetPosition(Owner().Position());
  blast.SetActive(true);
}

}  // namespace Scripts
