#pragma once

#include "core/ui/panel_events.h"
#include "engine/ui/button.h"
#include "screens/tutorials/tutorial_manager.h"

namespace Scripts {

/// One step of a menu tutorial. Its object shows while the step is current, and only then does it hear of clicks on its
/// trigger button and of panels that open and close.
class TutorialStepBase : public engine::Component {
 public:
  TutorialManager::Category Category() const { return category; }
  bool IsCategoryFirstStep() const { return isCategoryFirstStep; }

  virtual void OnBegin();
  virtual void OnEnd();

  void Describe(engine::Fields& fields) override;

 protected:
  virtual void OnUiClicked() {}
  virtual void ShowPanel(PanelsType) {}
  virtual void HidePanel(PanelsType) {}

 private:
  void OnCreate() override;
  bool IsCurrent() const { return TutorialManager::Instance().CurrentStep() == this; }

  TutorialManager::Category category = TutorialManager::Category::None;
  bool isCategoryFirstStep = false;
  engine::Ref<engine::Button> triggerButton;
};

}  // namespace Scripts
