/*
 * Ties the tune to the screen being enabled, and offers the layout two actions: one asks for the
 * energy panel by event, the other shows a floating text.
 */
#include "core/ui/main_menu_screen.h"

#include "core/audio/audio_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "core/ui/ui_manager.h"

namespace Palvanteer {

constexpr float kMusicFade = 0.75f;

void MainMenuScreen::Describe(engine::Fields& fields) {
  // The base reads `screenType`, by which `UIManager` finds this screen.
  UIScreen::Describe(fields);
  fields("backgroundMusic", backgroundMusic);
  fields.Action("ShowEnergyPanel", this, &MainMenuScreen::ShowEnergyPanel);
  fields.Action("Say", this, &MainMenuScreen::Say);
}

void MainMenuScreen::OnEnable() { AudioManager::PlayMusic(backgroundMusic, kMusicFade); }

void MainMenuScreen::OnDisable() { AudioManager::PauseMusic(); }

void MainMenuScreen::ShowEnergyPanel() { PubSubManager::Publish(ShowPanelEvent{PanelsType::EnergyRestore}); }

void MainMenuScreen::Say(const std::string& text) { UIManager::ShowFloatingText(text); }

}  // namespace Palvanteer
