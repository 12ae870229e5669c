/*
 * Plays the blast's sound when it is enabled, and damages enemies as they enter its trigger.
 * InitExplosion has to come before the first contact, since the damage is 0 until then.
 */
#include "hero/bullets/explosive_bullet_effect.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/math/angle_utilities.h"
#include "core/tags.h"
#include "engine/assets/fields.h"
#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "hero/health/damage_source_type.h"
#include "world/enemies/enemy_controller.h"

namespace Scripts {
namespace {

constexpr float kKnockBack = 4;
constexpr float kVolume = 0.4f;

}  // namespace

void ExplosiveBulletEffect::Describe(engine::Fields& fields) { fields("sound", sound); }

void ExplosiveBulletEffect::OnEnable() { AudioManager::PlaySfx(sound, kVolume); }

void ExplosiveBulletEffect::OnTriggerEnter(engine::Collider& other) {
  const engine::Ref<engine::Object> enemy = other.Owner();
  // An enemy that leaves and enters again, or has a second collider on the same object, is already
  // listed and is not hit twice.
  if (!other.HasTag(Tags::Enemy) || std::ranges::count(triggeredEnemies, enemy) > 0) return;
  triggeredEnemies.push_back(enemy);

  const engine::Vec3 away = AngleUtilities::GetDirectionBetweenTwoVectors(Owner().Position(), enemy->Position());
  // Normalizing gives the push the same strength at any distance: enemies 1 and 3 units away along
  // x both get (4, 0, 0).
  enemy->Require<EnemyController>().GetDamage(damageValue, engine::Normalized(away) * kKnockBack,
                                              DamageSourceType::PlayerRange, TextType::DefaultDamage);
}

}  // namespace Scripts
