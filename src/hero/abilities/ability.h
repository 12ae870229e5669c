#pragma once

#include "engine/scene/component.h"

namespace Scripts {

/// The component at the root of every ability's effect template. Each kind overrides only what it needs.
class Ability : public engine::Component {
 public:
  virtual void SetValue(float /*value*/) {}
  /// Hands it the damage that it works from: a bullet's at every hit, the hero's when an aura is added.
  virtual void SetDamage(float /*damage*/) {}
  /// Acts on an enemy that a bullet has hit, right after `SetDamage`.
  virtual void ApplyEffect(engine::Object& /*target*/) {}
};

}  // namespace Scripts
