#pragma once

#include <vector>

#include "core/game_state/game_state.h"
#include "core/ui/ui_panel.h"

namespace engine {
class Template;
}

namespace Scripts {

class AbilitySettings;

/// Stops time, and shows the abilities that the run has gathered.
class PausePanel : public UIPanel {
 public:
  void SetPanel(const std::any& subData) override;
  /// Leaves the run with nothing banked.
  void QuitRoom();

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnGameStateChange(const GameStateChangeEvent& event);
  void AddIcon(const engine::Ref<AbilitySettings>& abilitySettings);

  engine::Ref<engine::Template> abilityIcon;
  engine::Ref<engine::Object> collectedAbilitiesRoot;
  /// Shown in place of the icons when there are none.
  engine::Ref<engine::Object> emptyNote;

  std::vector<engine::Ref<engine::Object>> playerDisplayedAbilities;
  float wasTime = 1;
};

}  // namespace Scripts
