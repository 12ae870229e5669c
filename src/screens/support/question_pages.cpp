/*
 * Links the pages of questions and answers to the buttons that open them, first by category and
 * then by question. Moving about only shows and hides pages: a button activates the page that
 * shares its index, and Back hides a page to bare the one beneath. Only closing the first page
 * destroys anything.
 */
#include "screens/support/question_pages.h"

#include "engine/assets/fields.h"
#include "screens/support/question_panel_installer.h"

namespace Scripts {
namespace {

template <class Page>
void OpenOnClick(const std::vector<engine::Ref<engine::Button>>& buttons, const std::vector<engine::Ref<Page>>& pages) {
  for (int index = 0; index < std::ssize(buttons); ++index) {
    // Throws when there are fewer pages than buttons, while a surplus page just has no button. The
    // pointer is captured by value, as the loop's variable is gone by the time of a click.
    Page* page = pages.at(index).Get();
    buttons[index]->clicked.Add(page, [page] { page->Owner().SetActive(true); });
  }
}

}  // namespace

void Question::Describe(engine::Fields& fields) { fields.Action("Back", this, &Question::Back); }

void QuestionCategoryPanel::Describe(engine::Fields& fields) {
  fields("questionButtons", questionButtons);
  fields("questionPanels", questionPanels);
  fields.Action("Back", this, &QuestionCategoryPanel::Back);
}

void QuestionCategoryPanel::OnCreate() { OpenOnClick(questionButtons, questionPanels); }

void QuestionPanel::Describe(engine::Fields& fields) {
  fields("questionCategoryButtons", questionCategoryButtons);
  fields("questionCategoryPanels", questionCategoryPanels);
  fields.Action("CloseQuestions", this, &QuestionPanel::CloseQuestions);
}

void QuestionPanel::OnCreate() { OpenOnClick(questionCategoryButtons, questionCategoryPanels); }

void QuestionPanel::CloseQuestions() {
  // The installer is only hidden, so it can make a new copy later.
  if (auto* installer = Owner().GetInParents<QuestionPanelInstaller>()) installer->Owner().SetActive(false);
  Owner().Destroy();
}

}  // namespace Scripts
