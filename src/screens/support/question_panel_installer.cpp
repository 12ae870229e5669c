/*
 * Copies the questions template beneath itself whenever QuestionPanelLoadDataEvent arrives; a copy
 * lasts until its CloseQuestions destroys it, so reopening takes a new event.
 */
#include "screens/support/question_panel_installer.h"

#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"

namespace Scripts {

void QuestionPanelInstaller::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("questionPanelRussian", questionPanelRussian);
}

void QuestionPanelInstaller::OnCreate() {
  PubSubManager::RegisterListener<QuestionPanelLoadDataEvent>({this, &QuestionPanelInstaller::LoadData}, true);
}

}  // namespace Scripts
