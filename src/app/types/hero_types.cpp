/*
 * Registers the hero side of the game with the caller's registry: control, weapons, melee, health,
 * abilities, auras, choices and drops. The single function runs a series of Add calls on the same
 * registry, and the classes travel purely as template arguments. The calls are grouped by subject,
 * which doesn't always match one folder. A new class needs both its header above and a place in
 * one of the lists.
 */
#include "app/types/game_types.h"
#include "engine/assets/type_registry.h"
#include "hero/abilities/abilities_pack.h"
#include "hero/abilities/ability_settings.h"
#include "hero/abilities/auras/aura_effects.h"
#include "hero/abilities/auras/auras_holder.h"
#include "hero/abilities/auras/orbiting_auras.h"
#include "hero/abilities/auras/shield_aura.h"
#include "hero/abilities/effects/bullet_abilities.h"
#include "hero/abilities/effects/immortal_shield_object.h"
#include "hero/abilities/effects/lightning_object.h"
#include "hero/abilities/explosive_bullet.h"
#include "hero/abilities/stat_abilities.h"
#include "hero/aim/aim_line_drafts_man.h"
#include "hero/aim/aim_rotator.h"
#include "hero/bullets/explosive_bullet_effect.h"
#include "hero/bullets/hollowspire_bullet_behaviour.h"
#include "hero/bullets/pierce_bullet.h"
#include "hero/bullets/player_bullet_behaviour.h"
#include "hero/camera/camera_shake.h"
#include "hero/camera/camera_size_setter.h"
#include "hero/choices/ability_button.h"
#include "hero/choices/ability_selection_roulette.h"
#include "hero/choices/select_new_ability_panel.h"
#include "hero/choices/trader_material_settings.h"
#include "hero/choices/trader_material_slot.h"
#include "hero/choices/wheel_item.h"
#include "hero/controller/character_collide_ignore.h"
#include "hero/controller/player_animator_events.h"
#include "hero/controller/player_controller.h"
#include "hero/drops/drop_manager_behaviour.h"
#include "hero/drops/dropped_text.h"
#include "hero/drops/experience_object.h"
#include "hero/drops/item_drop_objects.h"
#include "hero/health/health_display.h"
#include "hero/health/health_restore_object.h"
#include "hero/health/player_health_behaviour.h"
#include "hero/joystick/dynamic_joystick.h"
#include "hero/melee/melee_attack_behaviour.h"
#include "hero/melee/melee_attack_controller.h"
#include "hero/melee/melee_weapon_indicator.h"
#include "hero/melee/weapon_swing.h"
#include "hero/run/player_level_progression.h"
#include "hero/ultimates/blade_dancer_ultimate.h"
#include "hero/ultimates/bullet_time_ultimate.h"
#include "hero/ultimates/turn_off_effect.h"
#include "hero/weapons/bullet_root_abilities.h"
#include "hero/weapons/existing_bullets_root.h"
#include "hero/weapons/mini_gun_controller.h"
#include "hero/weapons/range_weapon_controller.h"

namespace Scripts {

// The registry is taken by reference and filled in place, so nothing is returned and the caller
// keeps ownership.
void AddHeroTypes(engine::TypeRegistry& types) {
  types.Add<PlayerController, PlayerAnimatorEvents, CharacterCollideIgnore, AimRotator, AimLineDraftsMan>();
  // Names must match the class declarations letter for letter: the first of the four Add...
  // classes ends in BulletRoot and the other three in BulletsRood. Changing the spelling only here
  // would not compile.
  types.Add<RangeWeaponController, MiniGunController, BladeLauncherController, ExistingBulletsRoot,
            AddForwardBulletRoot, AddBackwardBulletsRood, AddDiagonBulletsRood, AddSideBulletsRood>();
  // ExplosiveBulletEffect is a different class from ExplosiveBullet, which is listed with the
  // abilities below; both need their own entry.
  types.Add<PlayerBulletBehaviour, HollowspireBulletBehaviour, ExplosiveBulletEffect, PierceBullet>();
  types.Add<MeleeAttackBehaviour, MeleeAttackController, MeleeWeaponIndicator, WeaponSwing>();
  types.Add<BladeDancerUltimate, BulletTimeUltimate, TurnOffEffect>();
  // PlayerLevelProgression comes from the run folder and merely shares this call with the health
  // classes.
  types.Add<PlayerHealthBehaviour, HealthDisplay, HealthRestoreObject, PlayerLevelProgression>();
  types.Add<DynamicJoystick, CameraShake, CameraSizeSetter>();
  // The settings and the pack are listed together with the abilities themselves, including the
  // stat ones such as HpUp and CritUp.
  types.Add<AbilitySettings, AbilitiesPack, HpUp, DamageUp, AttackSpeedUp, CritUp, Heal, ExplosiveBullet>();
  // Covers the same five kinds as the auras below: fire, toxic, lightning, freeze and slow-mo.
  // Lightning is the one whose class here is named an ability and not a bullet effect.
  types.Add<FireBulletEffect, ToxicBulletEffect, LightningAbility, FreezeBulletEffect, SlowMoBulletEffect,
            LightningObject, ImmortalShieldObject>();
  // Twelve classes: the holder, the shield, five auras and five matching effects. An aura and its
  // effect are separate entries, so a new pair takes two names; ShieldAura has no effect class in
  // this list.
  types.Add<AurasHolder, ShieldAura, FireAura, ToxicAura, LightningAura, FreezeAura, SlowMoAura, FireAuraEffect,
            ToxicAuraEffect, LightningAuraEffect, FreezeAuraEffect, SlowMoAuraEffect>();
  types.Add<SelectNewAbilityPanel, AbilityButton, AbilitySelectionRoulette, WheelItem, TraderMaterialSettings,
            TraderMaterialSlot>();
  // Six classes from four drop headers, so a header here can bring in more than one class to
  // register.
  types
      .Add<DropManagerBehaviour, ExperienceObject, DroppedText, WeaponDropObject, ScrollDropObject, BadgesDropObject>();
}

}  // namespace Scripts
