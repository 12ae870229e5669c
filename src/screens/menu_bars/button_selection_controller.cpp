/*
 * Moves the highlight, buttonRect, towards the tab whose page is shown. SetButtonIconsState only
 * picks the target; OnFrame does the moving and reads the target's place anew each frame, because
 * tabs shift while they resize.
 */
#include "screens/menu_bars/button_selection_controller.h"

#include <algorithm>

#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "engine/assets/fields.h"
#include "engine/ui/widget.h"
#include "screens/menu_bars/button_icon_controller.h"

namespace Scripts {

constexpr engine::Vec2 kHighlightSize{354, 276};
constexpr float kStrideDivisor = 0.75f;

void ButtonSelectionController::Describe(engine::Fields& fields) {
  fields.Required("buttonRect", buttonRect);
  fields.Required("buttonsRect", buttonsRect);
  fields.Required("currentButton", currentButton);
}

void ButtonSelectionController::OnCreate() {
  PubSubManager::RegisterListener<ShowPanelEvent>(
      {this, [this](const ShowPanelEvent& event) { SetButtonIconsState(event.PanelType); }}, true);
  buttonRect->SetSize(kHighlightSize);
}

void ButtonSelectionController::OnStart() { SetButtonIconsState(PanelsType::Locations); }

void ButtonSelectionController::OnFrame() {
  if (!rect) return;
  const engine::Vec2 position = buttonRect->ScreenPosition();
  // The step grows with the distance from currentButton: 300 units away gives a stride of 400. At
  // that very point it would be zero and the highlight would stick, so the point must lie off its
  // path.
  const float stride = glm::distance(position, currentButton) / kStrideDivisor;
  buttonRect->SetScreenPosition(engine::MoveTowards({position, 0}, {rect->ScreenPosition(), 0}, stride));
}

void ButtonSelectionController::SetButtonIconsState(PanelsType type) {
  const auto tab = std::ranges::find_if(buttonsRect, [&](const auto& button) { return button->PanelType() == type; });
  // A panel without a tab keeps the old target.
  if (tab != buttonsRect.end()) rect = (*tab)->ButtonRect();
}

}  // namespace Scripts
