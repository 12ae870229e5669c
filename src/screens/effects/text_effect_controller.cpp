/*
 * Plays a floating text on the interface: `ApplyEffect` resets the text, colour, place and tilt,
 * and the inherited `Play` then animates them through `Tint` and `Drift`.
 */
#include "screens/effects/text_effect_controller.h"

#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace Scripts {

void TextEffectController::ApplyEffect(const std::string& text, engine::Color color) {
  Owner().Require<engine::Text>().SetText(text);
  Tint(color);
  // `Drift` moves the widget on from wherever it is, so without this a reused text would start
  // where its last run ended.
  Owner().Require<engine::Widget>().SetAnchoredPosition(startPosition);
  Owner().SetLocalEulerAngles({0, 0, engine::Random::Looks().Range(startAngleRange.x, startAngleRange.y)});
  // This method does not activate the object itself; if it is not live, the new text is set but
  // nothing plays.
  if (IsLive()) StartRoutine(Play(color, maxSize));
}

void TextEffectController::Describe(engine::Fields& fields) {
  FloatingTextEffect::Describe(fields);
  fields("maxSize", maxSize);
  fields("moveSpeed", moveSpeed);
  fields("startPosition", startPosition);
  fields("startAngleRange", startAngleRange);
}

void TextEffectController::Tint(engine::Color color) { Owner().Require<engine::Text>().SetColor(color); }

void TextEffectController::Drift(float seconds) {
  auto& widget = Owner().Require<engine::Widget>();
  widget.SetAnchoredPosition(widget.AnchoredPosition() + moveSpeed * seconds);
}

}  // namespace Scripts
