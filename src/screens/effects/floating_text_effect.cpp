/*
 * Runs the frame-by-frame animation that the floating texts share, leaving colour and movement to
 * the subclasses.
 */
#include "screens/effects/floating_text_effect.h"

#include "engine/assets/fields.h"
#include "engine/time/time.h"

namespace Scripts {

void FloatingTextEffect::Describe(engine::Fields& fields) {
  fields.Required("alphaAnimationCurve", alphaAnimationCurve);
  fields.Required("sizeAnimationCurve", sizeAnimationCurve);
  fields("animationDuration", animationDuration);
}

engine::Routine FloatingTextEffect::Play(engine::Color color, float maxSize) {
  // With a duration of 0 the body never runs, so nothing is divided by it and the object is simply
  // hidden. Progress starts at 0 and stays below 1.
  for (float time = 0; time < animationDuration;) {
    const float progress = time / animationDuration;
    Tint(color.WithAlpha(alphaAnimationCurve.Evaluate(progress)));
    Owner().SetLocalScale(engine::Vec3(sizeAnimationCurve.Evaluate(progress) * maxSize));
    Drift(engine::Time::Delta());
    time += engine::Time::Delta();
    co_await engine::NextFrame{};
  }
  Owner().SetActive(false);
}

}  // namespace Scripts
