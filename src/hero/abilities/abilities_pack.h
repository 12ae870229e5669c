#pragma once

#include <vector>

#include "hero/abilities/ability_settings.h"
#include "hero/choices/select_ability_panel_type.h"

namespace Scripts {

using AbilityList = std::vector<engine::Ref<AbilitySettings>>;

/// The abilities that one kind of offer draws from.
class AbilitiesPack : public engine::Asset {
 public:
  void Describe(engine::Fields& fields) override;

  SelectAbilityPanelType AbilityPackType() const { return abilityPackType; }
  const AbilityList& Abilities() const { return abilities; }

 private:
  SelectAbilityPanelType abilityPackType{};
  AbilityList abilities;
};

}  // namespace Scripts
