/*
 * Burns the hero with areas of fire that the blow switches on and the end of the cycle switches
 * off. The attack only hands its damage and delay to each area; from then on the area works alone,
 * and hurts the hero from its own trigger callbacks for as long as it is active.
 */
#include "world/enemies/attacks/modified_melee_attack.h"

#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/time/time.h"
#include "framework/br_debug.h"
#include "world/rooms/hero_contact.h"

namespace Scripts {
namespace {

constexpr float kSwingTime = 0.1f;

}  // namespace

void DamageArea::InitArea(float damageValue, float damageDealDelay) {
  damage = damageValue;
  damageDelay = damageDealDelay;
  Owner().SetActive(true);
}

void DamageArea::OnTriggerEnter(engine::Collider& other) {
  // Zero lets the next stay callback hurt at once, whatever was left of an earlier delay.
  if (HeroOf(other)) currentDelayTime = 0;
}

void DamageArea::OnTriggerStay(engine::Collider& other) {
  PlayerHealthBehaviour* hero = HeroOf(other);
  if (!hero) return;
  if (currentDelayTime > 0) {
    // With a delay of 0.5 and steps of 0.25, two callbacks count down and the third one hurts.
    currentDelayTime -= engine::Time::Delta();
    return;
  }
  Hurt(*hero, damage, DamageSourceType::EnemyMelee, TextType::FireDamage);
  currentDelayTime = damageDelay;
}

void ModifiedMeleeAttack::Describe(engine::Fields& fields) {
  EnemyAttack::Describe(fields);
  fields("damageAreaList", damageAreaList);
  fields("dealDamageDelay", dealDamageDelay);
}

void ModifiedMeleeAttack::OnCreate() {
  EnemyAttack::OnCreate();
  if (damageAreaList.empty()) {
    Brimsel::BrDebug::LogError(fmt::format("There is No MELEE_DAMAGE_AREAs. '{}'", Owner().Name()));
  }
  // An area's damage is 0 until `InitArea` has run, so none is left on before the first blow.
  DisableAllDamageAreas();
}

void ModifiedMeleeAttack::OnAttackState() {
  EnemyAttack::OnAttackState();
  engine::Tween::Rotate(ObjectTransform(), FacingTarget(), kSwingTime);
}

void ModifiedMeleeAttack::AttackAction() {
  PlayAttackSound();
  for (const auto& area : damageAreaList) area->InitArea(DamageValue(), dealDamageDelay);
}

void ModifiedMeleeAttack::AfterAttackAction() {
  DisableAllDamageAreas();
  EnemyAttack::AfterAttackAction();
}

void ModifiedMeleeAttack::DisableAllDamageAreas() {
  for (const auto& area : damageAreaList) area->Owner().SetActive(false);
}

}  // namespace Scripts
