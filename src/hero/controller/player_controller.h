#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/hook.h"
#include "engine/scene/layers.h"
#include "hero/controller/attack_speed_bonus.h"
#include "hero/controller/player_state.h"
#include "hero/controller/weapon_root.h"

namespace engine {
class Animator;
class Body;
}  // namespace engine

namespace Scripts {

class Ability;
class AbilitySettings;
class AurasHolder;
class ExistingBulletsRoot;
class ImmortalShieldObject;
class RangeWeaponController;

/// The hero of a run: runs while the joystick is held, and stands and shoots at its target when it is let go.
///
/// It never fires by itself: the attack clip's event begins each shot cycle, so the clip's speed is the rate of fire.
/// Aiming, shooting and taking abilities have a source file each.
class PlayerController : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Attacks a second.
  float TotalSpeed() const;
  /// The chance to dodge, in 0..1.
  float TotalDodge() const;
  float MoveSpeed() const { return moveSpeed; }
  bool IsBerserkMod() const { return isBerserkMod; }
  bool IsDead() const { return isDead; }
  engine::Object& PlayerModel() const { return *playerModel; }
  engine::Vec3 CurrentPosition() const { return Owner().Position(); }
  engine::Vec3 ObjectPosition() const { return Owner().Position(); }

  void ApplyKnockBackEffect(const engine::Vec3& knockBackDirection);
  void Die();
  void SetAnimationState(PlayerState nextState);

  /// Null without a target.
  engine::Object* SelectedEnemy() const { return selectedEnemy.Get(); }
  engine::Vec3 SelectedEnemyPosition() const { return selectedEnemy->Position(); }
  /// Takes the marker that it is to keep under its target.
  void AimObject(engine::Ref<engine::Object> aim) { selectedEnemyMarker = std::move(aim); }
  /// Targets the nearest enemy with a clear line of fire, or else the nearest.
  void CheckReachableEnemies();
  void CheckEnemiesDistance();
  void FaceTarget();
  bool HasLineOfFire(const engine::Vec3& from, const engine::Vec3& enemy) const;

  /// Begins a shot cycle, unless the hero is running.
  void RangeAttack();
  void InstantiateBullet(const engine::Object& rootTransform, float damage, bool applyBackward, bool faceDirection);
  void DisableShootAbility() { canShoot = false; }
  void EnableShootAbility() { canShoot = true; }

  engine::Hook<> applyUltimateOnShoot;
  engine::Hook<> stopUltimateEffect;
  engine::Hook<> onDie;

 private:
  static constexpr std::string_view kShotCycle = "ShotCycle";

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDestroy() override;

  void LoadEquipment();
  void MoveState();
  void AttackState();
  engine::Routine MoveLoop();
  engine::Routine AttackLoop();
  engine::Routine EndKnockBack();
  void Halt();
  void SetCollidersEnabled(bool enabled);
  void OnDeath();
  void OnPlayerRevive();

  void OnEnemyDies();

  engine::Routine ShotCycle();
  void Shoot(bool isFollowUp);
  void SetShootSpeed(float weaponFactor = 1);
  void UpdateShootSpeed();

  void OnAddAbility(const AbilitySettings& settings);
  void OnAttackSpeedUp(float multiplier);
  void DropAbilities();

  engine::Ref<engine::Animator> playerAnimator;
  engine::Ref<engine::Object> playerModel;
  std::vector<engine::Ref<engine::Collider>> allColliders;
  std::vector<WeaponRoot> weaponRootsList;
  float moveSpeed = 7;
  engine::Ref<AurasHolder> aurasHolder;
  /// What blocks a line of fire.
  engine::LayerMask evadableLayers;

  engine::Ref<engine::Body> playerRb;
  /// Only ever `Run` or `Attack`.
  PlayerState playerState = PlayerState::Attack;
  engine::RoutineHandle moveLoop;
  engine::RoutineHandle attackLoop;
  bool isDead = false;

  engine::Ref<engine::Object> selectedEnemy;
  engine::Ref<engine::Object> selectedEnemyMarker;

  engine::Ref<EquipmentSettings> selectedRangeWeapon;
  engine::Ref<RangeWeaponController> weaponController;
  engine::Ref<ExistingBulletsRoot> availableBulletRoots;
  bool canShoot = true;

  AttackSpeedBonus shootSpeedMultiplier;
  int bulletsPerCycle = 1;
  bool isBulletWallRicochet = false;
  bool isBulletEnemyRicochet = false;
  bool isPierceBullet = false;
  bool isBerserkMod = false;
  bool isEnabledGhostWalk = false;
  bool isEnabledIceWalk = false;
  engine::Ref<ImmortalShieldObject> immortalShield;
  /// Shared by every bullet that it fires.
  std::vector<engine::Ref<Ability>> bulletModifierAbilities;
};

}  // namespace Scripts
