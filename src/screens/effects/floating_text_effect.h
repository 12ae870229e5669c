#pragma once

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace Scripts {

/// A text that drifts, swells and fades along authored curves, and then hides its object until it is needed again.
class FloatingTextEffect : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 protected:
  engine::Routine Play(engine::Color color, float maxSize);

  virtual void Tint(engine::Color color) = 0;
  virtual void Drift(float seconds) = 0;

 private:
  /// Both run over 0 to 1.
  engine::Curve alphaAnimationCurve;
  engine::Curve sizeAnimationCurve;
  float animationDuration = 1;
};

}  // namespace Scripts
