/*
 * Keeps one menu tab in step with the page on show. Every tab hears each ShowPanelEvent and
 * compares the panel with its own, so the old tab shrinks and the new one grows without knowing of
 * each other. Panels that are not tab pages are ignored.
 */
#include "screens/menu_bars/button_icon_controller.h"

#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"

namespace Scripts {
namespace {

using engine::Tween;
using engine::Widget;

constexpr engine::Vec2 kActiveSize{361, 231};
constexpr engine::Vec2 kDisableSize{181, 231};
constexpr float kChangeSeconds = 0.25f;

// Drops the widget's running tweens first, so that quick changes of tab do not leave two of them
// pulling at its size.
Tween Resize(Widget& widget, engine::Vec2 size) {
  Tween::KillAll(widget);
  return Tween::To(widget, &Widget::Size, &Widget::SetSize, size, kChangeSeconds);
}

}  // namespace

bool ButtonIconController::IsTabPanel(PanelsType type) {
  using enum PanelsType;
  return type == Characters || type == Locations || type == Events || type == Talents || type == Shop;
}

Widget& ButtonIconController::ButtonRect() const { return *buttonRect; }

void ButtonIconController::Describe(engine::Fields& fields) {
  fields.Required("panelType", panelType);
  fields.Required("buttonRect", buttonRect);
  fields("iconRect", iconRect);
  fields("activeIcon", activeIcon);
  fields("disabledIcon", disabledIcon);
  fields("tabNameText", tabNameText);
  fields("idleFace", idleFace);
}

void ButtonIconController::OnCreate() {
  PubSubManager::RegisterListener<ShowPanelEvent>(
      {this, [this](const ShowPanelEvent& event) { SetButtonIconsState(event.PanelType); }}, true);
}

void ButtonIconController::OnStart() {
  // Set without a tween, so the Locations tab visibly grows from 181 to 361 while the others stay
  // put.
  buttonRect->SetSize(kDisableSize);
  SetButtonIconsState(PanelsType::Locations);
}

void ButtonIconController::SetButtonIconsState(PanelsType type) {
  if (!IsTabPanel(type)) return;
  const bool isSelected = type == panelType;
  Owner().Require<engine::Button>().SetInteractable(!isSelected);
  Resize(*buttonRect, isSelected ? kActiveSize : kDisableSize);
  if (idleFace) idleFace->SetActive(!isSelected);
  // Hidden at once in both cases; the selected tab's name returns only when its icon has finished
  // growing.
  if (tabNameText) tabNameText->SetActive(false);
  if (!iconRect) return;

  // A tab with an iconRect must have both model icons too.
  const Widget& model = isSelected ? *activeIcon : *disabledIcon;
  const Tween growth = Resize(*iconRect, model.Size());
  // Has to come after Resize, which kills every tween of the icon and would take this one with it.
  Tween::To(*iconRect, &Widget::AnchoredPosition, &Widget::SetAnchoredPosition, model.AnchoredPosition(),
            kChangeSeconds);
  if (isSelected && tabNameText) growth.OnComplete({this, [this] { tabNameText->SetActive(true); }});
}

}  // namespace Scripts
