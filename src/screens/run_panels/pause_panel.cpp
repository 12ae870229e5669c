/*
 * Freezes time while the pause view is up and keeps a row of ability icons that outlives each
 * opening. Icons are added as abilities are gained, not when the panel opens, and are destroyed
 * when the game state becomes Menu. SetPanel remembers the time scale and OnDisable puts it back,
 * so the two work as a pair.
 */
#include "screens/run_panels/pause_panel.h"

#include "core/analytics/interaction_events.h"
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "hero/abilities/abilities_manager.h"
#include "hero/abilities/ability_events.h"
#include "hero/abilities/ability_settings.h"
#include "hero/choices/ability_button.h"
#include "hero/run/ability_info.h"
#include "hero/run/player_level_manager.h"

namespace Scripts {

void PausePanel::SetPanel(const std::any& subData) {
  UIPanel::SetPanel(subData);
  emptyNote->SetActive(playerDisplayedAbilities.empty());
  // Has to be read before the next line sets the scale to 0, or there would be nothing to return
  // to.
  wasTime = engine::Time::Scale();
  engine::Time::SetScale(0);
  PubSubManager::Publish(
      InteractWithPopupEvent{.Choice = "button", .Type = "pause", .Source = "button", .State = "success"});
}

void PausePanel::QuitRoom() {
  GameStateManager::SetCurrentState(GameState::Menu);
  HidePanel();
}

void PausePanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("abilityIcon", abilityIcon);
  fields.Required("collectedAbilitiesRoot", collectedAbilitiesRoot);
  fields.Required("emptyNote", emptyNote);
  fields.Action("QuitRoom", this, &PausePanel::QuitRoom);
}

void PausePanel::OnCreate() {
  PubSubManager::RegisterListener<AddAbilityToPlayerEvent>(
      {this, [this](const AddAbilityToPlayerEvent& event) { AddIcon(event.AbilitySettings); }}, true);
  PubSubManager::RegisterListener<GameStateChangeEvent>({this, &PausePanel::OnGameStateChange}, true);
  // Abilities gained before this panel existed sent their events too early for the listener above,
  // so their icons are made here.
  for (const AbilityInfo& info : PlayerLevelManager::CollectedAbilities()) {
    AddIcon(AbilitiesManager::GetAbilityByType(info.AbilityTypeInfo));
  }
}

// If the scale is still 0, the remembered one returns: a pause begun at 0.5 ends at 0.5. If
// something else has already set time running, the scale becomes 1.
void PausePanel::OnDisable() { engine::Time::SetScale(engine::Time::Scale() > 0 ? 1 : wasTime); }

void PausePanel::OnGameStateChange(const GameStateChangeEvent& event) {
  if (event.GameState != GameState::Menu) return;
  for (const auto& icon : std::exchange(playerDisplayedAbilities, {})) icon->Destroy();
}

void PausePanel::AddIcon(const engine::Ref<AbilitySettings>& abilitySettings) {
  if (!abilitySettings) return;
  // Created inactive so that the icon is set up before it first appears. Its button is disabled
  // because the icon is for display only.
  engine::Object& icon = engine::InstantiateInactive(*abilityIcon, collectedAbilitiesRoot.Get());
  icon.Require<AbilityButton>().SetAbilityToPauseMenu(abilitySettings);
  icon.Require<engine::Button>().SetEnabled(false);
  icon.SetActive(true);
  playerDisplayedAbilities.emplace_back(icon);
}

}  // namespace Scripts
