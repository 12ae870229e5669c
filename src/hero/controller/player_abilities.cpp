// What each ability does to the hero who takes it.
#include "engine/assets/template.h"
#include "engine/physics/physics.h"
#include "hero/abilities/ability.h"
#include "hero/abilities/ability_settings.h"
#include "hero/abilities/auras/auras_holder.h"
#include "hero/abilities/effects/immortal_shield_object.h"
#include "hero/controller/player_controller.h"
#include "hero/run/player_level_manager.h"
#include "progression/items/equipment_settings.h"

namespace Scripts {
namespace {

// Without a parent the copy stands at the top of the scene and does not go with the hero.
engine::Object& CopyEffect(const AbilitySettings& settings, engine::Object* parent = nullptr) {
  return engine::Instantiate(settings.AbilityEffect().Owner(), parent);
}

void CollideAgainWith(std::string_view layer) {
  engine::Physics::IgnoreLayerCollision(engine::Layers::Index("Player"), engine::Layers::Index(layer), false);
}

int SpeedUpsTaken() { return PlayerLevelManager::AppliedAbilitiesCountByType(AbilityType::AttackSpeedUp); }

}  // namespace

// An ability works through a copy of its effect, through a flag or counter on the hero, or through
// both. With no `default`, a compiler that checks enum switches can point out a type without a
// case.
void PlayerController::OnAddAbility(const AbilitySettings& settings) {
  using enum AbilityType;
  switch (settings.AbilityType()) {
    case HpUp:
    case DamageUp:
    case CritChanceUp:
    case Heal:
    case PlusForwardBullet:
    case PlusBackwardBullet:
    case PlusDiagonalBullets:
    case PlusSideBullets: CopyEffect(settings).SetActive(true); break;

    case AttackSpeedUp:
      // Holds the place before the effect reports its size through `OnAttackSpeedUp`. A double
      // shot taken in between then still counts as the later choice.
      shootSpeedMultiplier.ExpectSpeedUp(SpeedUpsTaken());
      CopyEffect(settings).SetActive(true);
      break;
    case DoubleBullets:
      ++bulletsPerCycle;
      shootSpeedMultiplier.AddDoubleShot();
      SetShootSpeed();
      break;

    case GhostWalk:
      // Remembered so that `DropAbilities` knows to turn the layer's collisions back on.
      isEnabledGhostWalk = true;
      CopyEffect(settings).SetActive(true);
      break;
    case IceWalk:
      isEnabledIceWalk = true;
      CopyEffect(settings).SetActive(true);
      break;

    case FireEffect:
    case ToxicEffect:
    case SlowMoEffect:
    case FreezeEffect:
    // Kept in a list because the copies have no parent, and `DropAbilities` has to destroy them.
    case LightningEffect: bulletModifierAbilities.emplace_back(CopyEffect(settings).Require<Ability>()); break;

    case ShieldAura:
    case FireAura:
    case ToxicAura:
    case FreezeAura:
    case LightningAura:
    case SlowMoAura: aurasHolder->AddAura(settings, float(PlayerLevelManager::CurrentRangeDamage())); break;

    // Made a child of the hero, so it needs no clean-up in `DropAbilities`.
    case ImmortalityEffect: immortalShield = CopyEffect(settings, &Owner()).Require<ImmortalShieldObject>(); break;

    case WallsRicochet: isBulletWallRicochet = true; break;
    case EnemyRicochet: isBulletEnemyRicochet = true; break;
    case BerserkMod: isBerserkMod = true; break;
    case PierceBullet: isPierceBullet = true; break;

    case ExplosiveDeathEffect:
    case KillLifeSteal:
    case SmartEffect:
    case ExplosiveBullet: break;
  }
}

void PlayerController::OnAttackSpeedUp(float multiplier) {
  // The gain is a share of the weapon's own attack speed, not of the speed already raised: 0.2 on
  // a weapon of 2 gives 0.4, before any falloff.
  shootSpeedMultiplier.AddSpeedUp(selectedRangeWeapon->attackSpeed * multiplier, SpeedUpsTaken());
  SetShootSpeed();
}

/// Undoes what would outlast the hero: the physics' layer switches, and the objects at the top of the scene.
void PlayerController::DropAbilities() {
  for (const auto& ability : bulletModifierAbilities) {
    // Skips an effect that is already gone.
    if (ability) ability->Owner().Destroy();
  }
  // The names here must match the layers that the two effects switch off, or those collisions
  // would stay off.
  if (isEnabledGhostWalk) CollideAgainWith("Obstacle");
  if (isEnabledIceWalk) CollideAgainWith("Water");
}

}  // namespace Scripts
