/*
 * Fills a button with an ability's picture and texts, and turns a tap into a grant. Both setters
 * go through `Show`, which stores the ability that the tap will later use. A tap first has to win
 * the choice from the panel above the button. Then `AddAbility` reports it, grants it and asks for
 * the panel to be closed. Derived buttons can replace the report and reuse the drawing helpers.
 */
#include "hero/choices/ability_button.h"

#include "core/analytics/interaction_events.h"
#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hero/choices/select_new_ability_panel.h"

namespace Scripts {

void AbilityButton::Describe(engine::Fields& fields) {
  fields("panelType", panelType);
  fields("abilityNameText", abilityNameText);
  fields("abilityDescriptionText", abilityDescriptionText);
  fields.Required("abilityIcon", abilityIcon);
}

void AbilityButton::OnCreate() { OwnButton().clicked.Add(this, &AbilityButton::OnAbilityButtonClick); }

engine::Button& AbilityButton::OwnButton() const { return Owner().Require<engine::Button>(); }

void AbilityButton::SetAbilityToSlot(engine::Ref<AbilitySettings> abilitySettings, bool canClick) {
  OwnButton().SetInteractable(canClick);
  Show(std::move(abilitySettings), canClick);
}

void AbilityButton::SetAbilityToPauseMenu(engine::Ref<AbilitySettings> abilitySettings) {
  // Leaves the button's clickable state as it was. A tap is then stopped only by there being no
  // choice panel above it.
  Show(std::move(abilitySettings), false);
}

void AbilityButton::Show(engine::Ref<AbilitySettings> abilitySettings, bool showsName) {
  // Stored before drawing, as the lines below read it back. The ability must not be null.
  selectedAbilitySettings = std::move(abilitySettings);
  ShowPicture(*abilityIcon, *selectedAbilitySettings);
  ShowTexts(*selectedAbilitySettings);
  if (abilityNameText) abilityNameText->Owner().SetActive(showsName);
}

void AbilityButton::ShowTexts(const AbilitySettings& ability) const {
  if (abilityNameText) abilityNameText->SetText(ability.AbilityName());
  if (abilityDescriptionText) abilityDescriptionText->SetText(ability.AbilityDescriptionText());
}

void AbilityButton::ShowPicture(engine::Image& image, const AbilitySettings& ability) {
  image.SetSprite(ability.AbilityUIImage());
  // After the sprite is set, since the native size is that of the sprite.
  image.SetNativeSize();
}

void AbilityButton::OnAbilityButtonClick() {
  auto* panel = Owner().GetInParents<SelectNewAbilityPanel>();
  // The claim comes before the routine, so a tap that the panel refuses neither reports nor grants
  // anything.
  if (panel && panel->ClaimChoice()) StartRoutine(AddAbility());
}

engine::Routine AbilityButton::AddAbility() {
  ReportChoice();
  SelectNewAbilityPanel::GrantWithToast(selectedAbilitySettings);
  // Counted in frames, so the wait also ends while the panel holds the time scale at 0.
  co_await engine::NextFrame{};
  PubSubManager::Publish(HidePanelEvent{panelType});
}

void AbilityButton::ReportChoice() const {
  PubSubManager::Publish(InteractWithPopupEvent{.Choice = "button",
                                                .Type = "ability_from_angel",
                                                .Reward = selectedAbilitySettings->AbilityEventName(),
                                                .Source = "get_ability_from_angel_panel",
                                                .State = "success"});
}

}  // namespace Scripts
