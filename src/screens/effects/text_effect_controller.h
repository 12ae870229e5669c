#pragma once

#include <string>

#include "engine/math/color.h"
#include "screens/effects/floating_text_effect.h"

namespace Scripts {

/// A floating text of the interface. Its object needs a `Widget` and a `Text`.
class TextEffectController : public FloatingTextEffect {
 public:
  /// Plays only while its object is active.
  void ApplyEffect(const std::string& text, engine::Color color);

  void Describe(engine::Fields& fields) override;

 private:
  void Tint(engine::Color color) override;
  void Drift(float seconds) override;

  float maxSize = 1;
  engine::Vec2 moveSpeed;
  engine::Vec2 startPosition;
  /// The lowest and the highest tilt, in degrees.
  engine::Vec2 startAngleRange;
};

}  // namespace Scripts
