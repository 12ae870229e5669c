#pragma once

#include "core/ui/ui_panel.h"
#include "engine/assets/template.h"

namespace Scripts {

/// Asks the open questions panel to fill itself.
struct QuestionPanelLoadDataEvent {};

/// The panel of questions and answers. It is empty until it is loaded, so the many pages cost nothing at launch.
class QuestionPanelInstaller : public UIPanel {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void LoadData() { engine::Instantiate(*questionPanelRussian, &Owner()); }

  /// The template that is copied, whatever the language.
  engine::Ref<engine::Template> questionPanelRussian;
};

}  // namespace Scripts
