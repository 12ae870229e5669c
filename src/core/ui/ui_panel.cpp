/*
 * Opens by switching its own object on, but closes by publishing an event, which `UIManager`
 * answers by switching the object off.
 */
#include "core/ui/ui_panel.h"

#include "core/audio/audio_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "engine/assets/fields.h"

namespace Palvanteer {

constexpr float kOpeningVolume = 0.5f;

void UIPanel::Describe(engine::Fields& fields) {
  fields("panelType", panelType);
  fields("onPanelOpenClip", onPanelOpenClip);
  fields.Action("HidePanel", this, &UIPanel::HidePanel);
}

void UIPanel::SetPanel(const std::any&) {
  // Tested before the activation below, after which the panel would already look open and stay
  // silent.
  if (!Owner().IsActiveInHierarchy()) AudioManager::PlaySfx(onPanelOpenClip, kOpeningVolume);
  Owner().SetActive(true);
}

void UIPanel::HidePanel() { PubSubManager::Publish(HidePanelEvent{panelType}); }

}  // namespace Palvanteer
