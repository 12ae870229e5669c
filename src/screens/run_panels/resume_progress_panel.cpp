/*
 * Turns the two answers into opposite calls on PlayerLevelManager, one loading the saved progress
 * and the other resetting it; either way the panel is hidden first.
 */
#include "screens/run_panels/resume_progress_panel.h"

#include "engine/assets/fields.h"
#include "hero/run/player_level_manager.h"

namespace Scripts {

void ResumeProgressPanel::Continue() {
  HidePanel();
  PlayerLevelManager::LoadSavedProgress();
}

void ResumeProgressPanel::ClosePanel() {
  HidePanel();
  PlayerLevelManager::ResetSavedProgress();
}

void ResumeProgressPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Action("Continue", this, &ResumeProgressPanel::Continue);
  fields.Action("ClosePanel", this, &ResumeProgressPanel::ClosePanel);
}

}  // namespace Scripts
