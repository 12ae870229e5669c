#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class ParticleEffect;
}

namespace Scripts {

/// On a melee weapon's model: the glitter that says that the weapon is ready.
class MeleeWeaponIndicator : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void EnableWeaponFx();
  void DisableWeaponFx();

 private:
  void OnCreate() override { DisableWeaponFx(); }

  std::vector<engine::Ref<engine::ParticleEffect>> weaponReadyFxList;
};

}  // namespace Scripts
