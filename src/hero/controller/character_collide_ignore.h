#pragma once

#include <string>

#include "hero/abilities/ability.h"

namespace Scripts {

/// Lets the hero walk through one layer. The switch is the physics' own, so the hero turns it back when it goes.
class CharacterCollideIgnore : public Ability {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnStart() override;

  std::string layerToIgnore;
};

}  // namespace Scripts
