/*
 * Turns the hero's first touch into a panel offer, and removes the figure when the offer ends. The
 * trigger only publishes a panel event; the end comes back as DisableNpc, which switches the owner
 * off.
 */
#include "world/rooms/figures/npc_behaviour.h"

#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "engine/assets/fields.h"
#include "hero/choices/choice_events.h"
#include "world/rooms/hero_contact.h"
#include "world/rooms/room_events.h"

namespace Scripts {

void NpcBehaviour::Describe(engine::Fields& fields) {
  fields.Required("panelType", panelType);
  fields.Required("openPanelType", openPanelType);
}

void NpcBehaviour::RegisterDropExperienceEvent() {
  PubSubManager::RegisterListener<DropExperience>({this, &NpcBehaviour::Drop}, true);
}

void NpcBehaviour::OnTriggerEnter(engine::Collider& other) {
  const PlayerHealthBehaviour* hero = HeroOf(other);
  if (!hero || isTriggered) return;
  // Only the devil's offer carries the hero's maximum health; the others send 0.
  const float maxHealth = openPanelType == SelectAbilityPanelType::Devil ? hero->HealthMaxValue() : 0;
  // Listens only from the touch on, so a DisableNpc meant for an earlier offer leaves this figure
  // standing. Registering before the panel event means that an answer during that call is heard
  // too.
  PubSubManager::RegisterListener<DisableNpc>({this, &NpcBehaviour::Disable}, true);
  isTriggered = true;
  PubSubManager::Publish(ShowPanelEvent{panelType, SetSelectAbilityPanelType{openPanelType, maxHealth}});
}

void NpcBehaviour::OnDisable() {
  PubSubManager::UnregisterListener<DisableNpc>({this, &NpcBehaviour::Disable});
  PubSubManager::UnregisterListener<DropExperience>({this, &NpcBehaviour::Drop});
}

void NpcBehaviour::Drop(const DropExperience& data) {
  PubSubManager::Publish(ForceCollectExperience{Owner().Position(), float(data.ExperienceCount)});
}

}  // namespace Scripts
