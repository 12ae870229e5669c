#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/hook.h"
#include "hero/controller/weapon_root.h"

namespace engine {
class Model;
class ParticleEffect;
class SpriteRenderer;
}  // namespace engine

namespace Scripts {

class MeleeAttackController;
class MeleeWeaponIndicator;
class PlayerController;
class WeaponSwing;

/// The hero's melee weapon, which swings by itself at whatever comes close and shares one hit's damage among all the
/// enemies in reach. A ring on the floor shows that reach while the weapon is ready.
class MeleeAttackBehaviour : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  float AllMeleeDamage() const;
  bool CanHit() const { return canHit; }
  /// Swings, if it is ready.
  void MeleeAttack();

  /// Hands the melee to the blade dancer's ultimate, which swings it over and over.
  void ApplyChangedValues(engine::Color enabledColor, engine::Color disabledColor, float cooldownDelay,
                          float damageDecrease);
  /// Takes it back. Harmless when the ultimate is not running.
  void ApplyDefaultValues();

  /// Called at every strike.
  engine::Hook<> meleeAttack;

 private:
  void OnCreate() override;

  void UseWeaponValues();
  void SetArmed(bool armed);
  void ShowReadiness(bool isReady, float fadeSeconds = 0);
  engine::Routine MeleeAttackCooldown();
  engine::Routine BladeBalletLoop();
  void Strike();

  /// Holds the swing's effects, and is turned towards the target.
  engine::Ref<engine::Object> meleeAttackObject;
  std::vector<engine::Ref<engine::ParticleEffect>> meleeAttackEffect;
  engine::Ref<WeaponSwing> weaponSwing;
  engine::Ref<engine::SpriteRenderer> meleeAttackRadius;
  engine::Ref<MeleeAttackController> meleeAttackController;
  std::vector<WeaponRoot> meleeWeaponRootsList;
  engine::Color defaultEnabledColor = engine::kWhite;
  engine::Color defaultDisabledColor = engine::kWhite.WithAlpha(0);

  engine::Ref<PlayerController> playerController;
  engine::Ref<EquipmentSettings> selectedMeleeWeapon;
  engine::Ref<engine::Model> instantiatedMeleeWeapon;
  engine::Ref<MeleeWeaponIndicator> meleeWeaponFxController;
  engine::Color currentEnabledColor;
  engine::Color currentDisabledColor;
  float cooldownTime = 0;
  float currentAttackDelay = 0;
  float damageDecreaseValue = 1;
  /// Whether the game's state allows the melee at all.
  bool isArmed = false;
  bool canHit = false;
  bool isUlty = false;
  engine::RoutineHandle bladeBallet;
};

}  // namespace Scripts
