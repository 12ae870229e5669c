/*
 * Fires fans of bullets from a repeating routine while the ultimate runs and the joystick is
 * released. The base class owns the charge and the running time; a release starts the routine and
 * a press stops it. Ordinary shooting is switched off when the routine starts and comes back only
 * once the ultimate itself is over.
 */
#include "hero/ultimates/bullet_time_ultimate.h"

#include "core/audio/audio_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/math/angle_utilities.h"
#include "engine/assets/fields.h"
#include "engine/audio/sound.h"
#include "hero/bullets/player_bullet_behaviour.h"
#include "hero/camera/shake_camera_event.h"
#include "hero/controller/player_controller.h"
#include "hero/run/player_level_manager.h"

namespace Scripts {
namespace {

constexpr float kFanDegrees[] = {-15, -10, -5, 0, 5, 10, 15};
constexpr float kFanHeight = 0.5f;
constexpr float kVolume = 0.5f;

}  // namespace

void BulletTimeUltimate::Describe(engine::Fields& fields) {
  UltimateController::Describe(fields);
  fields("attackSound", attackSound);
  fields.Required("ultimateTemplate", ultimateTemplate);
  fields.Required("bulletSpeed", bulletSpeed);
  fields("knockBackForce", knockBackForce);
  fields.Required("delayBetweenShots", delayBetweenShots);
}

void BulletTimeUltimate::OnCreate() {
  // The base finds playerController and sets the default cooldown, so the hooks and the table's
  // row have to wait for it.
  UltimateController::OnCreate();
  ReadCooldown("HsUltimate");
  playerController->applyUltimateOnShoot.Add(this, &BulletTimeUltimate::StartUltimate);
  playerController->stopUltimateEffect.Add(this, &BulletTimeUltimate::EndUltimate);
  disableUltimate.Add(this, &BulletTimeUltimate::EndUltimate);
}

// One release asks twice: through the joystick and through the hero.
void BulletTimeUltimate::StartUltimate() {
  if (!IsUltimate() || shooting.IsRunning()) return;
  shooting = StartRoutine(ShootSpecialBullets());
  playerController->DisableShootAbility();
}

// A press during the ultimate stops the fans but leaves ordinary shots off, ready for the next
// release. SwitchOff in the base clears IsUltimate before it calls this, and then ordinary shots
// return.
void BulletTimeUltimate::EndUltimate() {
  shooting.Stop();
  if (!IsUltimate()) playerController->EnableShootAbility();
}

engine::Routine BulletTimeUltimate::ShootSpecialBullets() {
  // With a delay of 0.4 seconds the first fan leaves after about 0.2, later ones every 0.4 plus a
  // frame.
  co_await engine::Seconds{delayBetweenShots / 2};
  while (true) {
    PubSubManager::Publish<ShakeCameraEvent>();
    AudioManager::PlaySfx(attackSound, kVolume);
    co_await engine::NextFrame{};
    FireFan();
    co_await engine::Seconds{delayBetweenShots};
  }
}

void BulletTimeUltimate::FireFan() const {
  const auto damage = float(PlayerLevelManager::CurrentRangeDamage());
  // A hero facing 90 degrees sends seven bullets, at 75, 80 and so on up to 105.
  const float facing = AngleUtilities::DirectionToAngleWithOffset(playerController->PlayerModel().Forward()).y;
  for (const float turn : kFanDegrees) {
    // Made inactive, so that the bullet already has its place and direction when it wakes.
    engine::Object& bullet = engine::InstantiateInactive(*ultimateTemplate);
    bullet.SetPosition(Owner().Position() + engine::kUp * kFanHeight);
    bullet.SetRotation(engine::FromYaw(facing + turn));
    bullet.SetActive(true);
    bullet.Require<PlayerBulletBehaviour>().ApplyBulletSettings(damage, bulletSpeed, knockBackForce, false, false,
                                                                false);
  }
}

}  // namespace Scripts
