#pragma once

#include <vector>

#include "core/ui/ui_panel.h"
#include "engine/ui/text.h"

namespace Scripts {

/// The switches for sound, vibration and graphics, and the ways to help and to the legal pages.
class SettingsScreen : public UIPanel {
 public:
  void SetPanel(const std::any& subData) override;

  void Describe(engine::Fields& fields) override;

 private:
  using Icons = std::vector<engine::Ref<engine::Object>>;

  void OnCreate() override;
  void OnAudioStateChange();
  void OnVibrationStateChange();

  void OnToggleSoundButtonClick();
  void OnToggleVibrationButtonClick();
  void OnGraphicsUpButtonClick() { StepGraphics(1); }
  void OnGraphicsDownButtonClick() { StepGraphics(-1); }
  void StepGraphics(int step);
  void OpenSupportPreviewPanel();
  void OnPrivacyPolicyButtonClick();
  void OnLicenceAgreementButtonClick();
  void OnQuestionPanelButtonClick();

  Icons turnedOffVibrationIcons;
  Icons turnedOffSoundIcons;
  Icons turnedOnSoundIcons;
  engine::Ref<engine::Text> graphicsPresetText;
};

}  // namespace Scripts
