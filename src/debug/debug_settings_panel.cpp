/*
 * Fills the input fields from the tuning table whenever the panel is enabled, and writes one
 * number back when its action fires. Entry, input and action share one index, so the table decides
 * which names content has to supply.
 */
#include "debug/debug_settings_panel.h"

#include <utility>

#include "core/game_state/game_state_manager.h"
#include "engine/assets/fields.h"
#include "engine/math/numbers.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/state.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"

namespace Scripts {
namespace {

struct DebugSettingsState {
  bool isGodMode = false;
};

// A number that cannot be read leaves its field blank, which sets it apart from a real 0.
void Show(const TuningValue& value, engine::TextInput& input) {
  const std::optional<float> number = value.read();
  input.SetText(number ? engine::ToText(*number) : "");
}

}  // namespace

void DebugSettingsPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("godModeButtonText", godModeButtonText);
  fields("godModeButton", godModeButton);
  fields.Action("ApplyGodMode", this, &DebugSettingsPanel::ApplyGodMode);

  // Apply takes its index as a template argument, which a run-time loop cannot supply. The
  // sequence unfolds into 0 to 18 instead, binding one input and one action for each.
  const auto describeValues = [&]<int... Index>(std::integer_sequence<int, Index...>) {
    (fields.Required(kTuningValues[Index].field, inputs[Index]), ...);
    (fields.Action(kTuningValues[Index].action, this, &DebugSettingsPanel::Apply<Index>), ...);
  };
  describeValues(std::make_integer_sequence<int, kTuningValueCount>{});
}

void DebugSettingsPanel::OnEnable() {
  godModeButtonText->SetText("Disabled");
  for (int i = 0; i < kTuningValueCount; ++i) Show(kTuningValues[i], *inputs[i]);
}

void DebugSettingsPanel::ApplyGodMode() {
  bool& isGodMode = engine::State<DebugSettingsState>().isGodMode;
  isGodMode = !isGodMode;
  godModeButtonText->SetText(isGodMode ? "Enabled" : "Disabled");
}

void DebugSettingsPanel::ApplyValue(const TuningValue& value, engine::TextInput& input) {
  const std::optional<float> number = engine::ParseFloat(input.GetText());
  // Reading first shows whether the number's holder exists, since a write does not check that
  // itself.
  if (!number || !value.read()) {
    engine::Log::Warning("{}: {}", value.action, number ? "there is nothing to write to" : "that is no number");
    return;
  }
  value.write(*number);
  // Reads the number back, so the field shows what was stored and not the text as typed.
  Show(value, input);

  // The managers outlive the scene, and would carry a run's room and abilities into the next one.
  const GameState state = GameStateManager::CurrentState();
  if (state != GameState::None && state != GameState::Menu) GameStateManager::SetCurrentState(GameState::Menu);
  engine::Scene::Reload();
}

}  // namespace Scripts
