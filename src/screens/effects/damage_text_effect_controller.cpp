/*
 * Places a floating text in the world and starts the inherited `Play`, which comes back to `Tint`
 * and `Drift` on each frame.
 */
#include "screens/effects/damage_text_effect_controller.h"

#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/render/world_text.h"

namespace Scripts {

constexpr float kScatter = 0.15f;
constexpr float kTilt = 60;

void DamageTextEffectController::ApplyEffect(const std::string& text, engine::Color color, engine::Vec3 position) {
  engine::RandomSource& chance = engine::Random::Looks();
  textController->SetText(text);
  Tint(color);
  // Shifts the text by up to 0.15 along x and z, so that texts for the same spot do not all cover
  // each other.
  Owner().SetPosition(position + engine::Vec3{chance.Range(-kScatter, kScatter), 0, chance.Range(-kScatter, kScatter)});
  Owner().SetEulerAngles({kTilt, 0, 0});
  // Needed at each use, because `Play` ends by hiding the object.
  Owner().SetActive(true);
  StartRoutine(Play(color, 1));
}

void DamageTextEffectController::Describe(engine::Fields& fields) {
  FloatingTextEffect::Describe(fields);
  fields.Required("textController", textController);
  fields("moveSpeed", moveSpeed);
}

void DamageTextEffectController::Tint(engine::Color color) { textController->SetColor(color); }

}  // namespace Scripts
