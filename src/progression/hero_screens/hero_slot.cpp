/*
 * Shows a hero's name in the list and publishes that hero when clicked.
 */
#include "progression/hero_screens/hero_slot.h"

#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "progression/hero_screens/hero_screen_events.h"

namespace Scripts {

void HeroSlot::Describe(engine::Fields& fields) {
  fields.Required("heroNameText", heroNameText);
  fields.Required("highlightPanel", highlightPanel);
  fields.Action("OnSlotClick", this, &HeroSlot::OnSlotClick);
}

// The copy kept here is what a click sends and what Highlight compares by index, so this must run
// before either.
void HeroSlot::SetData(const Hero& value) {
  hero = value;
  heroNameText->SetText(hero.Name);
}

void HeroSlot::OnSlotClick() { PubSubManager::Publish(OnHeroSlotClickEvent{hero}); }

}  // namespace Scripts
