#pragma once

#include "engine/scene/component.h"

namespace engine {
class Model;
}

namespace Scripts {

/// Draws the melee weapon from the hero's back and sweeps it across the front of its object. It is only a picture, and
/// leaves the hero's clips alone, since their events time the shots.
class WeaponSwing : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// `weapon` is hidden meanwhile. A sweep that is under way starts over.
  void Play(engine::Model& weapon);

 private:
  engine::Routine Sweep(engine::Ref<engine::Model> weapon);

  /// A disabled model below this object, which stands in for the weapon.
  engine::Ref<engine::Model> drawnWeapon;
  /// In degrees, from left to right.
  float arc = 180;
  float seconds = 0.25f;
};

}  // namespace Scripts
