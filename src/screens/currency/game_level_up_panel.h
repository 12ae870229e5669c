#pragma once

#include "core/ui/ui_panel.h"

namespace engine {
class Text;
}

namespace Scripts {

/// Greets a new account level with a few gems.
class GameLevelUpPanel : public UIPanel {
 public:
  /// Feeds back the experience that overflowed; if that completes another level, this runs again inside itself.
  void SetPanel(const std::any& subData) override;

  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override;

  engine::Ref<engine::Text> panelNameText;
  engine::Ref<engine::Text> currentGameLevelText;
  engine::Ref<engine::Text> currencyRewardText;
};

}  // namespace Scripts
