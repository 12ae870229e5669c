// The hits that an enemy takes, its death, and what it leaves behind.
#include "core/audio/audio_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/math/custom_extensions.h"
#include "engine/animation/tween.h"
#include "engine/math/random.h"
#include "engine/models/model.h"
#include "engine/physics/body.h"
#include "framework/global_context.h"
#include "hero/controller/player_controller.h"
#include "hero/health/health_events.h"
#include "hero/run/player_level_manager.h"
#include "progression/account/game_level_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "world/enemies/attacks/enemy_contact_damage_area.h"
#include "world/enemies/bosses/boss_behaviour_change.h"
#include "world/enemies/enemy_controller.h"
#include "world/enemies/enemy_drop_events.h"
#include "world/enemies/enemy_health_bar.h"
#include "world/enemies/enemy_manager.h"
#include "world/rooms/hero_contact.h"
#include "world/rooms/passing_effect.h"

namespace Scripts {
namespace {

using engine::Ease;
using engine::Tween;
using engine::Vec3;

// Wider and flatter: 1.3 × 0.65 × 1.3 is about 1.1, so the model seems to keep its volume while it
// is pressed down.
const Vec3 kSquash{1.3f, 0.65f, 1.3f};
constexpr float kSquashTime = 0.25f;
constexpr float kUnsquashTime = 0.15f;
constexpr engine::Color kHitFlash = engine::kWhite.WithAlpha(0.75f);
constexpr float kHitFlashTime = 0.14f;

/// A weaker push moves the body, but is not announced.
constexpr float kNoticeablePush = 0.1f;
constexpr float kPushTime = 0.15f;
// Counted from the start of the push, not from its end, so it must not be shorter than
// `kPushTime`.
constexpr float kPushCoolDown = 0.25f;

// The share of the hero's maximum health that a kill gives back.
constexpr float kLifeStealShare = 0.05f;
constexpr float kDefaultScrollChance = 0.064f;
/// Each badge is an object of its own.
constexpr Brimsel::FlightRange<int> kBadgesPerBoss{0, 100};
constexpr float kSmallHeartPercent = 20;
constexpr float kLargeHeartPercent = 60;

// Types without a case of their own use the boss ring, and so would a type added later.
RingDamageType RingAgainst(EnemyType type) {
  switch (type) {
    case EnemyType::Ground: return RingDamageType::Ground;
    case EnemyType::Melee: return RingDamageType::Melee;
    case EnemyType::Flying: return RingDamageType::Flying;
    case EnemyType::Ranged: return RingDamageType::Ranged;
    default: return RingDamageType::Boss;
  }
}

/// From the row of the account's level, counted from 0.
template <class T>
T LootValue(std::string_view column, T defaultValue, Brimsel::FlightRange<T> allowed) {
  const std::string row = std::to_string(GameLevelManager::CurrentGameLevel());
  return Brimsel::GlobalContext::Flight().GetFlightValue("LootTable", row, column, defaultValue, allowed);
}

}  // namespace

// Hits from a source other than `diesFromType` are dropped before they have any effect, unless
// that is `Any`. The ring bonus is added before the reduction: damage 10 and bonus 2 against a
// reduction of 5 deal 7. A total that does not exceed the reduction still deals 1, so armour alone
// cannot make an enemy immortal.
void EnemyController::GetDamage(float damage, const Vec3& knockBackDirection, DamageSourceType damageSourceType,
                                TextType damageType) {
  if (diesFromType != DamageSourceType::Any && damageSourceType != diesFromType) return;
  const float total = damage + RingBonus();
  const float dealt = total > stats.damageReduction ? total - stats.damageReduction : 1;
  // A last hit runs `Kill` inside this call, so the lines below also run for an enemy that is
  // already in `Death`. Without a bar no health is lost, but the hit is still counted and shown.
  if (healthBar) healthBar->GetDamage(dealt, damageType);
  // Counts what is left after the reduction, even where that is more than the health that
  // remained.
  PlayerLevelManager::UpdateDamageValues(dealt, damageSourceType);
  Squash();
  if (canApplyKnockBack) StartRoutine(KnockBack(knockBackDirection));
}

float EnemyController::RingBonus() const {
  const auto weapon = InventoryManager::GetLastEquippedItemByItemType(EquipmentType::RangeWeapon).EquipmentSettings;
  // The ring's damage is scaled by the weapon's modifier; without weapon settings the factor is 1.
  const float bonus =
      InventoryManager::GetAllRingDamage(RingAgainst(enemyType)) * (weapon ? weapon->damageModifier : 1);
  const auto& hero = PlayerLevelManager::PlayerController();
  const bool isBerserk = hero && hero->IsBerserkMod();
  return isBerserk ? (1 - PlayerLevelManager::PlayerHealth()->CurrentHealthPercent()) * bonus : bonus;
}

// Two tweens in a row, 0.25 s down and 0.15 s back. The running ones are killed and the scale is
// reset first, or a quick second hit would start from a half-pressed model.
void EnemyController::Squash() {
  if (auto* model = enemyModel->Get<engine::Model>()) model->Flash(kHitFlash, kHitFlashTime);
  Tween::KillAll(*enemyModel);
  enemyModel->SetLocalScale(initialScale);
  const auto springBack = [this] { Tween::Scale(*enemyModel, initialScale, kUnsquashTime).SetEase(Ease::OutBack); };
  Tween::Scale(*enemyModel, initialScale * kSquash, kSquashTime).SetEase(Ease::InBack).OnComplete({this, springBack});
}

// Takes the impulse by value, because the routine outlives the call to `GetDamage` that lent it
// the vector.
engine::Routine EnemyController::KnockBack(Vec3 impulse) {
  if (glm::length(impulse) > kNoticeablePush) knockBack();
  // While this is false `GetDamage` starts no further push, so a later hit cannot cut this one
  // short.
  canApplyKnockBack = false;
  // Drops the speed of its own movement, so that the push is equally strong on a standing and on a
  // running enemy.
  enemyRigidbody->SetVelocity({});
  enemyRigidbody->AddImpulse(impulse);
  co_await engine::Seconds{kPushTime};
  enemyRigidbody->SetVelocity({});
  // The rest of the cool-down: 0.25 - 0.15 leaves 0.1 s in which the enemy is free again but
  // cannot be pushed.
  co_await engine::Seconds{kPushCoolDown - kPushTime};
  canApplyKnockBack = true;
}

// The `Death` state is the guard against dying twice. It is set only after `die` has been called,
// so listeners of that hook still see the state in which the enemy was killed.
void EnemyController::Kill() {
  if (currentEnemyState == CurrentEnemyState::Death) return;
  die();
  AudioManager::PlaySfx(enemyDeathEffectSound, 0.5f);
  PlayEffect(deathEffect, ObjectPosition());
  // Stopped before the state is set, so that the loop cannot lead the enemy out of `Death` again.
  stateLoop.Stop();
  SetEnemyState(CurrentEnemyState::Death);
  if (auto* collider = Owner().GetInChildren<engine::Collider>()) collider->SetEnabled(false);
  PubSubManager::Publish(DropExperienceEvent{ObjectPosition()});
  if (auto* area = Owner().GetInChildren<EnemyContactDamageArea>()) area->Owner().SetActive(false);
  if (PlayerLevelManager::CheckIfCanHeal() && target) {
    // With a maximum of 200 the hero gets back 10.
    const float maxHealth = target->Require<PlayerHealthBehaviour>().HealthMaxValue();
    PubSubManager::Publish(HealPlayerEvent{kLifeStealShare * maxHealth, false});
  }
  DropWeapon();
  DropScroll();
  const bool isHeartRollWon = CustomExtensions::GetRandomIndexByValueAsChance({5, 95}) == 0;
  // The component decides this, not `enemyType`.
  const bool isBoss = Owner().Get<BossBehaviourChange>() != nullptr;
  if (isBoss) BossDropBadges();
  if (isHeartRollWon || isBoss || isMimic) DropHearts(isBoss);
  StartRoutine(LeaveRegistry());
}

void EnemyController::DropWeapon() const { PubSubManager::Publish(DropWeaponEvent{ObjectPosition()}); }

void EnemyController::DropScroll() const {
  // The comparison is strict, so a chance of 0 never drops a scroll.
  if (engine::Random::Value() < LootValue("Scroll", kDefaultScrollChance, Brimsel::FlightRanges::CHANCE)) {
    PubSubManager::Publish(DropScrollEvent{ObjectPosition()});
  }
}

void EnemyController::BossDropBadges() const {
  PubSubManager::Publish(DropBadgesEvent{ObjectPosition(), LootValue("Badges", 1, kBadgesPerBoss)});
}

void EnemyController::DropHearts(bool isBoss) const {
  const int limit = isBoss ? 2 : 3;
  // A mimic passes the same number for both ends and so drops its full limit: 3, or 2 if it is a
  // boss as well. The others start from 1.
  const int count = engine::Random::Range(isMimic ? limit : 1, limit);
  const float percent = isBoss || isMimic ? kLargeHeartPercent : kSmallHeartPercent;
  PubSubManager::Publish(DropHearthObjectEvent{ObjectPosition(), count, percent});
}

// A frame later, so that a divider's offspring are listed before the room is found empty.
engine::Routine EnemyController::LeaveRegistry() {
  // During this frame the dead enemy is still listed, and `IsAnyEnemy` still finds it.
  co_await engine::NextFrame{};
  EnemyManager::RemoveEnemy(*this);
}

}  // namespace Scripts
