#pragma once

#include <array>

#include "core/ui/ui_panel.h"
#include "debug/tuning_values.h"

namespace engine {
class Button;
class Text;
class TextInput;
}  // namespace engine

namespace Scripts {

/// The developers' cheat panel: a field for each of the `kTuningValues`. Applying one writes it and reloads the scene,
/// so that everything is rebuilt with it; a run in progress ends.
class DebugSettingsPanel : public UIPanel {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override;

  /// Flips a flag that only this button's label shows.
  void ApplyGodMode();
  template <int Index>
  void Apply() {
    ApplyValue(kTuningValues[Index], *inputs[Index]);
  }
  static void ApplyValue(const TuningValue& value, engine::TextInput& input);

  engine::Ref<engine::Text> godModeButtonText;
  engine::Ref<engine::Button> godModeButton;
  std::array<engine::Ref<engine::TextInput>, kTuningValueCount> inputs;
};

}  // namespace Scripts
