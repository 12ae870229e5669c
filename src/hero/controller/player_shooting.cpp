// How one event of the attack clip becomes bullets.
#include "core/audio/audio_manager.h"
#include "core/math/angle_utilities.h"
#include "engine/animation/animator.h"
#include "hero/abilities/ability_settings.h"
#include "hero/bullets/player_bullet_behaviour.h"
#include "hero/controller/player_controller.h"
#include "hero/health/player_health_behaviour.h"
#include "hero/run/player_level_manager.h"
#include "hero/weapons/existing_bullets_root.h"
#include "hero/weapons/range_weapon_controller.h"
#include "progression/items/equipment_settings.h"

namespace Scripts {
namespace {

constexpr std::string_view kRangeAttackSpeed = "Range_Attack_Speed";

constexpr float kSecondsBetweenShots = 0.05f;
/// The share of the hit damage that a cycle's later shots lose, for each shot of the cycle.
constexpr float kFollowUpLoss = 0.1f;
/// Each further forward bullet carries this share of the one before.
constexpr float kParallelFalloff = 0.6f;
constexpr float kShotVolume = 0.5f;

}  // namespace

// The factor scales the whole of TotalSpeed. Callers that leave it out set it back to 1, until the
// weapon next reports a change through UpdateShootSpeed.
void PlayerController::SetShootSpeed(float weaponFactor) {
  playerAnimator->SetFloat(kRangeAttackSpeed, TotalSpeed() * weaponFactor);
}

void PlayerController::UpdateShootSpeed() { SetShootSpeed(weaponController->CurrentSpeedMultiplier()); }

void PlayerController::RangeAttack() {
  // The routine is started under a name so that MoveState can stop it.
  if (playerState != PlayerState::Run) StartRoutine(kShotCycle, ShotCycle());
}

engine::Routine PlayerController::ShotCycle() {
  // A cycle refused here is dropped and not put off; the clip's next event tries again.
  if (!weaponController->IsReady() || !canShoot) co_return;
  // Once a cycle, however many shots it has.
  applyUltimateOnShoot();
  for (int shot = 0; shot < bulletsPerCycle; ++shot) {
    Shoot(shot > 0);
    // With three shots a cycle they leave at about 0, 0.05 and 0.1 seconds.
    co_await engine::Seconds{kSecondsBetweenShots};
  }
}

void PlayerController::Shoot(bool isFollowUp) {
  weaponController->InitBulletShellParticles();
  weaponController->InitMuzzleEffect();
  AudioManager::PlaySfx(selectedRangeWeapon->attackSound, kShotVolume);

  const auto hitDamage = float(PlayerLevelManager::CurrentRangeDamage());
  float damage = hitDamage;
  // Adds the share of health that is missing: at a health share of 0.25, a hit of 100 becomes 175.
  if (isBerserkMod) damage += damage * (1 - Owner().Require<PlayerHealthBehaviour>().CurrentHealthPercent());
  // The loss is taken from the plain hit, not the berserk one, and is the same for each later
  // shot. With three shots a cycle and a hit of 100 it is 30, so the 175 above becomes 145.
  if (isFollowUp) damage -= kFollowUpLoss * float(bulletsPerCycle) * hitDamage;

  float forwardDamage = damage;
  // The order of the roots matters, as the first gets full damage: 100, then 60, then 36.
  for (const auto& root : availableBulletRoots->ForwardBulletsRoot()) {
    InstantiateBullet(*root, forwardDamage, false, false);
    forwardDamage *= kParallelFalloff;
  }
  // Bullets to the back, the sides and the diagonals do not share in that falloff.
  for (const auto& root : availableBulletRoots->BackwardBulletsRoot()) InstantiateBullet(*root, damage, true, false);
  for (const auto& root : availableBulletRoots->SideBulletsRoot()) InstantiateBullet(*root, damage, false, true);
  for (const auto& root : availableBulletRoots->DiagonBulletsRoot()) InstantiateBullet(*root, damage, false, true);
}

void PlayerController::InstantiateBullet(const engine::Object& rootTransform, float damage, bool applyBackward,
                                         bool faceDirection) {
  const BulletSettings& settings = selectedRangeWeapon->bulletSettings;
  // Stays inactive until its abilities, damage, position and angle are set, so that it does not
  // enter play half prepared.
  engine::Object& object = engine::InstantiateInactive(*settings.bulletTemplate);
  auto& bullet = object.Require<PlayerBulletBehaviour>();
  for (const auto& ability : bulletModifierAbilities) bullet.ApplyAbility(ability);
  if (const auto& special = weaponController->SpecialAbility()) bullet.ApplySpecialAbility(*special);
  bullet.ApplyBulletSettings(damage, settings.BulletSpeed(), settings.knockBackForce, isBulletWallRicochet,
                             isBulletEnemyRicochet, isPierceBullet);

  engine::Vec3 heading = applyBackward ? -playerModel->Forward() : playerModel->Forward();
  // Takes precedence over applyBackward. The heading runs from the hero through the root, so where
  // a root is placed decides the angle of its bullet.
  if (faceDirection) heading = rootTransform.Position() - CurrentPosition();
  object.SetPosition(rootTransform.Position());
  object.SetEulerAngles(AngleUtilities::DirectionToAngleWithOffset(heading));
  object.SetActive(true);
}

}  // namespace Scripts
