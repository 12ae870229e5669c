/*
 * Fires one volley for each blow, a bullet from every muzzle. `Fire` takes its settings and speed
 * as arguments, so that derived attacks can send other bullets through the same muzzles. They also
 * keep `lastTargetPosition` up to date, which goes out with each bullet.
 */
#include "world/enemies/attacks/range_attack.h"

#include "engine/assets/fields.h"
#include "world/rooms/projectiles/enemy_bullet_behaviour.h"

namespace Scripts {

void RangeAttack::Describe(engine::Fields& fields) {
  EnemyAttack::Describe(fields);
  fields("BulletSettings", bulletSettings);
  fields("bulletRoots", bulletRoots);
  fields("muzzles", muzzles);
  fields("applyBulletDirection", applyBulletDirection);
}

std::vector<engine::Object*> RangeAttack::Muzzles() const {
  std::vector<engine::Object*> all;
  for (const auto& root : bulletRoots) all.push_back(&*root);
  if (muzzles) {
    // The order has to stay the same from call to call, as `ShootAimLine` matches its lines to the
    // muzzles by index.
    for (const auto& child : muzzles->Children()) all.push_back(child.get());
  }
  return all;
}

void RangeAttack::AttackAction() {
  PlayAttackSound();
  Fire(bulletSettings, bulletSettings.BulletSpeed());
}

void RangeAttack::Fire(const BulletSettings& settings, float speed) const {
  if (!settings.BulletTemplate()) return;
  for (const engine::Object* muzzle : Muzzles()) {
    // The bullet stays inactive until its place, heading and values are set, so that it does not
    // start out on defaults.
    engine::Object& bullet = engine::InstantiateInactive(*settings.BulletTemplate());
    bullet.SetPosition(muzzle->Position());
    bullet.SetRotation(applyBulletDirection ? Facing(WayTo(muzzle->Position())) : ObjectTransform().Rotation());
    bullet.Require<EnemyBulletBehaviour>().SetBulletValues({DamageValue(), speed, controller->EnemyKnockBackForce(),
                                                            controller->IsRicochet(), settings.RicochetCount(),
                                                            lastTargetPosition});
    bullet.SetActive(true);
  }
}

}  // namespace Scripts
