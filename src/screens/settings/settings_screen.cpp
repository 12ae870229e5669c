/*
 * Passes each switch on to the manager that owns the setting and draws the icons from that
 * manager's state, keeping no copy here. Sound and vibration icons are redrawn through change
 * events, whereas the graphics label is updated directly by StepGraphics. The support and question
 * buttons publish requests to show other panels, and the legal pages go through OpenOutsideLink.
 */
#include "screens/settings/settings_screen.h"

#include <algorithm>

#include "core/analytics/interaction_events.h"
#include "core/audio/audio_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/notifications/vibration_manager.h"
#include "core/ui/panel_events.h"
#include "engine/assets/fields.h"
#include "framework/global_context.h"
#include "progression/progression_analytics.h"
#include "screens/settings/game_settings_manager.h"
#include "screens/settings/outside_link.h"
#include "screens/support/question_panel_installer.h"

namespace Scripts {
namespace {

// The pages added to this host begin with a slash, so the host itself should not end with one. If
// it is empty, the player sees a notice instead of a page.
const std::string& WebHost() { return Brimsel::GlobalContext::Environment().Addresses().webHost; }

}  // namespace

void SettingsScreen::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("turnedOffVibrationIcons", turnedOffVibrationIcons);
  fields("turnedOffSoundIcons", turnedOffSoundIcons);
  fields("turnedOnSoundIcons", turnedOnSoundIcons);
  fields.Required("graphicsPresetText", graphicsPresetText);
  fields.Action("OnToggleSoundButtonClick", this, &SettingsScreen::OnToggleSoundButtonClick);
  fields.Action("OnToggleVibrationButtonClick", this, &SettingsScreen::OnToggleVibrationButtonClick);
  fields.Action("OnGraphicsUpButtonClick", this, &SettingsScreen::OnGraphicsUpButtonClick);
  fields.Action("OnGraphicsDownButtonClick", this, &SettingsScreen::OnGraphicsDownButtonClick);
  fields.Action("OpenSupportPreviewPanel", this, &SettingsScreen::OpenSupportPreviewPanel);
  fields.Action("OnPrivacyPolicyButtonClick", this, &SettingsScreen::OnPrivacyPolicyButtonClick);
  fields.Action("OnLicenceAgreementButtonClick", this, &SettingsScreen::OnLicenceAgreementButtonClick);
  fields.Action("OnQuestionPanelButtonClick", this, &SettingsScreen::OnQuestionPanelButtonClick);
}

void SettingsScreen::OnCreate() {
  PubSubManager::RegisterListener<AudioStateChangeEvent>({this, &SettingsScreen::OnAudioStateChange}, true);
  PubSubManager::RegisterListener<VibrationStateChangeEvent>({this, &SettingsScreen::OnVibrationStateChange}, true);
  // The listeners hear only of later changes, so the icons are set once here from the present
  // state.
  OnAudioStateChange();
  OnVibrationStateChange();
  // If the stored index names no preset, the label keeps the text it was authored with.
  if (const GraphicsPreset* preset = GameSettingsManager::CurrentGraphicsPreset())
    graphicsPresetText->SetText(preset->name);
}

void SettingsScreen::SetPanel(const std::any& subData) {
  ReportPopup("click_on_settings", "settings", "world_panel");
  UIPanel::SetPanel(subData);
}

void SettingsScreen::OnAudioStateChange() {
  if (turnedOffSoundIcons.empty()) return;
  for (const auto& icon : turnedOffSoundIcons) icon->SetActive(AudioManager::IsMuted());
  for (const auto& icon : turnedOnSoundIcons) icon->SetActive(!AudioManager::IsMuted());
}

void SettingsScreen::OnVibrationStateChange() {
  for (const auto& icon : turnedOffVibrationIcons) icon->SetActive(!VibrationManager::CanVibrate());
}

void SettingsScreen::OnToggleSoundButtonClick() {
  AudioManager::IsMuted() ? AudioManager::UnMute() : AudioManager::Mute();
  // The state is read again after the switch, so the event reports the new setting: "off" once the
  // sound has been muted.
  PubSubManager::Publish(SettingsChangedEvent{.Type = "music", .Choice = AudioManager::IsMuted() ? "off" : "on"});
}

void SettingsScreen::OnToggleVibrationButtonClick() {
  // The icons are not touched here; they follow when VibrationStateChangeEvent arrives.
  VibrationManager::SetCanVibrate(!VibrationManager::CanVibrate());
}

void SettingsScreen::StepGraphics(int step) {
  const int stored = GameSettingsManager::GraphicsPresetIndex();
  // Each direction is limited only at its own end. From 2, a step up stays at 2, and from 0, a
  // step down stays at 0. A stored 7 goes to 2 on a step up but only to 6 on a step down.
  GameSettingsManager::SetGraphicsPresetIndex(step > 0 ? std::min(stored + 1, GameSettingsManager::kHighestPreset)
                                                       : std::max(stored - 1, GameSettingsManager::kLowestPreset));
  const GraphicsPreset* preset = GameSettingsManager::CurrentGraphicsPreset();
  // Reached with no preset when a step from outside the range lands outside it again, as with 7 to
  // 6. The new index is already stored by then, but the label stays as it was and nothing is
  // reported.
  if (!preset) return;
  graphicsPresetText->SetText(preset->name);
  PubSubManager::Publish(SettingsChangedEvent{.Type = "graphics_settings", .Choice = preset->nameForEvents});
}

void SettingsScreen::OpenSupportPreviewPanel() {
  PubSubManager::Publish(
      InteractWithMenuEvent{.Choice = "show", .Type = "support_panel", .Reward = "", .State = "success"});
  PubSubManager::Publish(ShowPanelEvent{PanelsType::SupportPanel});
}

void SettingsScreen::OnPrivacyPolicyButtonClick() {
  OpenOutsideLink("The privacy page", WebHost(), "/privacypolicy.php");
}

void SettingsScreen::OnLicenceAgreementButtonClick() { OpenOutsideLink("The terms page", WebHost(), "/terms.php"); }

void SettingsScreen::OnQuestionPanelButtonClick() {
  // The panel is requested first, and the event that loads its data follows.
  PubSubManager::Publish(ShowPanelEvent{PanelsType::QuestionPanel});
  PubSubManager::Publish<QuestionPanelLoadDataEvent>();
}

}  // namespace Scripts
