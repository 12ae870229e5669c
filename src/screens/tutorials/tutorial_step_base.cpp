/*
 * Connects a tutorial step to its trigger button and to the panel events, and shows its object
 * from OnBegin to OnEnd. The listeners are added once, on creation, and ask on each event whether
 * the step is the manager's current one, so beginning or ending a step needs no registering.
 */
#include "screens/tutorials/tutorial_step_base.h"

#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"

namespace Scripts {

void TutorialStepBase::Describe(engine::Fields& fields) {
  fields.Required("category", category);
  fields("isCategoryFirstStep", isCategoryFirstStep);
  fields("triggerButton", triggerButton);
}

void TutorialStepBase::OnCreate() {
  // The button is optional; a step without one can still react to panels.
  if (triggerButton) {
    triggerButton->clicked.Add({this, [this] {
                                  if (IsCurrent()) OnUiClicked();
                                }});
  }
  PubSubManager::RegisterListener<ShowPanelEvent>({this,
                                                   [this](const ShowPanelEvent& data) {
                                                     if (IsCurrent()) ShowPanel(data.PanelType);
                                                   }},
                                                  true);
  PubSubManager::RegisterListener<HidePanelEvent>({this,
                                                   [this](const HidePanelEvent& data) {
                                                     if (IsCurrent()) HidePanel(data.PanelType);
                                                   }},
                                                  true);
}

// An override that leaves this call out would keep the step's object hidden.
void TutorialStepBase::OnBegin() { Owner().SetActive(true); }

void TutorialStepBase::OnEnd() { Owner().SetActive(false); }

}  // namespace Scripts
