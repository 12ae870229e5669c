#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "hero/abilities/ability.h"
#include "hero/abilities/ability_type.h"

namespace Scripts {

/// One ability of the catalogue under "Abilities": how it is shown, how often it is drawn, and what it creates.
class AbilitySettings : public engine::Asset {
 public:
  void Describe(engine::Fields& fields) override;

  /// Its number in the level-up table.
  int AbilityIndex() const { return abilityIndex; }
  const std::string& AbilityName() const { return abilityName; }
  /// What analytics calls it.
  const std::string& AbilityEventName() const { return abilityEventName; }
  const std::string& AbilityDescriptionText() const { return abilityDescriptionText; }
  Scripts::AbilityType AbilityType() const { return abilityType; }
  /// Its weight in every pick.
  float AbilityDropChange() const { return abilityDropChange; }
  const engine::Ref<engine::Sprite>& AbilityUIImage() const { return abilityUIImage; }
  float PowerLevelMultifier() const { return abilityPowerLevelMultifier; }
  /// Once taken, it is not offered again in the same run.
  bool CanBeOnlyOne() const { return canBeOnlyOne; }

  /// The component on its effect template, whose `Owner` is the object to copy. Throws when it has no such effect.
  template <class Effect = Ability>
  Effect& AbilityEffect() const {
    return abilityEffect->Root().Require<Effect>();
  }

 private:
  int abilityIndex = 0;
  std::string abilityName;
  std::string abilityEventName;
  std::string abilityDescriptionText;
  Scripts::AbilityType abilityType{};
  float abilityDropChange = 1;
  engine::Ref<engine::Sprite> abilityUIImage;
  engine::Ref<engine::Template> abilityEffect;
  float abilityPowerLevelMultifier = 0;
  bool canBeOnlyOne = false;
};

}  // namespace Scripts
