#pragma once

#include "engine/assets/template.h"
#include "engine/scene/hook.h"

namespace Scripts {

class AbilitySettings;

/// On a ranged weapon's model: says when the weapon can fire and how fast, and shows its shells and its muzzle flash.
class RangeWeaponController : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  virtual void StartShooting() { isReady = true; }
  virtual void StopShooting() { isReady = false; }

  bool IsReady() const { return isReady; }
  float CurrentSpeedMultiplier() const { return currentSpeedMultiplier; }
  /// What every bullet of this weapon can do; may be empty.
  const engine::Ref<AbilitySettings>& SpecialAbility() const { return specialAbility; }

  /// The effects are expected to remove themselves.
  void InitBulletShellParticles() const;
  void InitMuzzleEffect() const;

  engine::Hook<> speedUpdated;

 protected:
  float currentSpeedMultiplier = 1;
  bool isReady = false;

 private:
  engine::Ref<AbilitySettings> specialAbility;
  engine::Ref<engine::Object> bulletShellRoot;
  engine::Ref<engine::Template> bulletShellTemplate;
  engine::Ref<engine::Object> muzzleRoot;
  engine::Ref<engine::Template> muzzleEffectTemplate;
};

/// The weapon that throws discs. It handles like any other.
class BladeLauncherController : public RangeWeaponController {};

}  // namespace Scripts
