/*
 * Ties a hero's settings to the figure that shows the hero, so that a screen can find the figure
 * by hero and change its weapons.
 */
#pragma once

#include <vector>

#include "hero/controller/weapon_root.h"
#include "progression/heroes/hero_settings.h"
#include "progression/items/equipment_settings.h"

namespace engine {
class Animator;
}

namespace Scripts {

/// One hero's figure on the equipment screen's stage.
class CharacterPreviewObject : public engine::Component {
 public:
  // The method shares its name with the type, which is why the type is qualified within this
  // class.
  const Scripts::HeroSettings& HeroSettings() const { return *heroSettings; }

  /// Leaves it empty-handed.
  void DisableAll();
  void SetWeapons(const EquipmentSettings& melee, const EquipmentSettings& range);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<Scripts::HeroSettings> heroSettings;
  std::vector<WeaponRoot> weaponRootsList;
  engine::Ref<engine::Animator> heroAnimator;
};

}  // namespace Scripts
