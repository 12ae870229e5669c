#pragma once

#include <string>

#include "engine/math/color.h"
#include "screens/effects/floating_text_effect.h"

namespace engine {
class WorldText;
}

namespace Scripts {

/// A floating text in the world.
class DamageTextEffectController : public FloatingTextEffect {
 public:
  /// Shows it close to `position`, at that height.
  void ApplyEffect(const std::string& text, engine::Color color, engine::Vec3 position);

  void Describe(engine::Fields& fields) override;

 private:
  void Tint(engine::Color color) override;
  void Drift(float seconds) override { Owner().SetPosition(Owner().Position() + moveSpeed * seconds); }

  engine::Ref<engine::WorldText> textController;
  engine::Vec3 moveSpeed;
};

}  // namespace Scripts
