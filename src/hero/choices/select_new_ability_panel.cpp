/*
 * Runs the panel on which the hero is offered abilities or goods, and stops time while it is open.
 * `SetPanel` remembers the time scale, stores the offer and calls `LoadAbilities`, which fills the
 * part that belongs to the offer's type. Choices leave as events, through `GrantWithToast` or the
 * devil's own handler. `OnDisable` gives time back, drops the button handlers and does what must
 * follow the offer, such as healing after a level-up or hiding the room's figure.
 */
#include "hero/choices/select_new_ability_panel.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/analytics/interaction_events.h"
#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "hero/abilities/abilities_manager.h"
#include "hero/abilities/ability_events.h"
#include "hero/choices/ability_selection_roulette.h"
#include "hero/choices/choice_events.h"
#include "hero/choices/trader_material_slot.h"
#include "hero/health/health_events.h"
#include "hero/run/player_level_manager.h"
#include "progression/talents/talents_manager.h"
#include "world/locations/location_manager.h"

namespace Scripts {
namespace {

/// Of the hero's maximum health.
constexpr float kDevilShare = 0.2f;

/// One of the table's arrays for the level; empty when the table cannot fill three roulettes.
AbilityList DrawLevelCandidates(int level) {
  const int world = LocationManager::CurrentLocationIndex();
  const RandomDataCell* cell = AbilitiesManager::FindLevelCell(level, world);
  if (!cell) return {};

  // The upper bound is excluded, so the result is a valid position in the row's arrays.
  const int array = engine::Random::Range(0, int(cell->RandomArrays.size()));
  const AbilityList candidates = AbilitiesManager::AbilitiesListByLevel(level, world, array);
  const auto canBeDrawn = [](const auto& ability) { return ability->AbilityDropChange() > 0; };
  // Candidates with no chance can never be drawn, so they do not count. Of five candidates with
  // only two that can be drawn, none are used, and the caller falls back to the default pack.
  const bool isEnough = std::ranges::count_if(candidates, canBeDrawn) >= AbilitySelectionRoulette::kRouletteCount;
  return isEnough ? candidates : AbilityList{};
}

}  // namespace

void SelectNewAbilityPanel::GrantWithToast(const engine::Ref<AbilitySettings>& ability) {
  PubSubManager::Publish(AddAbilityToPlayerEvent{ability});
  PubSubManager::Publish(ShowNotificationEvent{ability->AbilityName(), ability->AbilityDescriptionText()});
}

void SelectNewAbilityPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("panelNameText", panelNameText);
  fields("panelDescriptionText", panelDescriptionText);
  fields("rotateObject", rotateObject);
  fields("itemsRoot", itemsRoot);
  fields("wheelButton", wheelButton);
  fields("remainRvForWheelText", remainRvForWheelText);
  fields("rvWheelButton", rvWheelButton);
  fields("cancelWheelButton", cancelWheelButton);
  fields("smallCurrencyPack", smallCurrencyPack);
  fields("largeCurrencyPack", largeCurrencyPack);
  fields("smallExperiencePack", smallExperiencePack);
  fields("largeExperiencePack", largeExperiencePack);
  fields("devilAbility", devilAbility);
  fields("angelAbility", angelAbility);
  fields("levelUpAbility", levelUpAbility);
  fields("smallMaterialPack", smallMaterialPack);
  fields("largeMaterialPack", largeMaterialPack);
  fields("smallMaterialSlots", smallMaterialSlots);
  fields("largeMaterialSlots", largeMaterialSlots);
  fields("premiumCurrencyIcon", premiumCurrencyIcon);
  fields("spinSound", spinSound);
  fields("prizeSound", prizeSound);
  fields.Action("CancelDevil", this, &SelectNewAbilityPanel::CancelDevil);
  fields.Action("RotateWheel", this, &SelectNewAbilityPanel::RotateWheel);
  fields.Action("ShowRv", this, &SelectNewAbilityPanel::ShowRv);
}

void SelectNewAbilityPanel::SetPanel(const std::any& subData) {
  // Throws if the event carried anything else, and does so before time is stopped.
  const auto offer = std::any_cast<SetSelectAbilityPanelType>(subData);
  UIPanel::SetPanel(subData);
  PubSubManager::Publish(InteractWithPopupEvent{
      .Choice = "player_action", .Type = "set_new_ability", .Reward = "", .Source = "action", .State = "success"});
  // Read before the scale is set to 0, or there would be nothing to return to.
  wasTime = engine::Time::Scale();
  engine::Time::SetScale(0);
  selectAbilityPanelType = offer.SelectAbilityPanelType;
  currentPlayerHpValue = offer.CurrentPlayerMaxHpValue;
  // Last, since it chooses by the type stored above.
  LoadAbilities();
}

void SelectNewAbilityPanel::HidePanel() {
  // The wheel's prize is handed out on closing, while the panel is still up.
  if (selectAbilityPanelType == SelectAbilityPanelType::WheelOfFortune) SendReward();
  UIPanel::HidePanel();
}

void SelectNewAbilityPanel::TakeOverStop() {
  // A positive value means that this panel stopped the time itself. Zero means that time already
  // stood still when it opened. If another holder has let it run since, that scale, say 1, is
  // taken over as the one to restore, and time is stopped again.
  if (wasTime > 0) return;
  wasTime = engine::Time::Scale();
  engine::Time::SetScale(0);
}

void SelectNewAbilityPanel::OnDisable() {
  // Without this, a panel opened during another stop would put back a 0 that is out of date and
  // leave the game frozen.
  TakeOverStop();
  engine::Time::SetScale(wasTime);
  // Before the held experience goes on, since that may open this panel again.
  abilitiesWasLoaded = false;
  // The devil's offer adds its handler at every load. Left in place, it would make one tap accept
  // the bargain twice the next time.
  if (wheelButton) wheelButton->clicked.RemoveAllOf(this);

  switch (selectAbilityPanelType) {
    case SelectAbilityPanelType::LevelUp:
      // Healing comes first, because the next call may open this panel again for another level.
      PubSubManager::Publish(HealPlayerEvent{TalentsManager::ValueOf(TalentType::Spirit)});
      PlayerLevelManager::AfterAbilitySelect();
      break;
    case SelectAbilityPanelType::BonusAbility:
    // These offers do not come from a figure in the room, so there is none to hide.
    case SelectAbilityPanelType::BonusWheelOfFortune: break;
    default: PubSubManager::Publish<DisableNpc>();
  }
}

void SelectNewAbilityPanel::LoadAbilities() {
  // Loads once per opening, and `OnDisable` clears the flag. A second call leaves the running
  // offer and its spins alone.
  if (std::exchange(abilitiesWasLoaded, true)) return;
  selectedAbilities.clear();
  choiceWasMade = false;

  switch (selectAbilityPanelType) {
    case SelectAbilityPanelType::LevelUp: return LoadLevelUp();
    case SelectAbilityPanelType::Angel: return LoadAngel();
    case SelectAbilityPanelType::Devil: return LoadDevil();
    case SelectAbilityPanelType::WheelOfFortune: return LoadWheel();
    case SelectAbilityPanelType::ScrollShadowTrader: return LoadTrader();
    case SelectAbilityPanelType::BonusAbility:
      panelNameText->SetText("You Got a Bonus Ability!");
      return AddDefaultAbility(SelectAbilityPanelType::BonusAbility);
    case SelectAbilityPanelType::BonusWheelOfFortune: return;
  }
}

void SelectNewAbilityPanel::LoadLevelUp() {
  // The title and the table count as the player does, from 2 at the first level-up, which is one
  // more than the manager gives here.
  const int level = PlayerLevelManager::PlayerCurrentLevel() + 1;
  panelNameText->SetText(fmt::format("Level {} in this adventure!", level));

  const AbilityList candidates = DrawLevelCandidates(level);
  if (candidates.empty()) return AddDefaultAbility(SelectAbilityPanelType::LevelUp);

  // A spin that was cut short leaves its positions behind.
  AbilitiesManager::ChosenList().clear();
  for (int i = 0; i < std::ssize(levelUpAbility); ++i) {
    // All three get the same candidates, because the shared positions point into that list. `i` is
    // the place that each reads, and the last one clears the list.
    levelUpAbility[i]->StartAbilitySelection(candidates, RandomIndex::DecideBefore, i);
  }
}

void SelectNewAbilityPanel::AddDefaultAbility(SelectAbilityPanelType type) {
  for (int i = 0; i < std::ssize(levelUpAbility); ++i) {
    // Each roulette draws for itself, so a short pack is enough, but two of them may stop on the
    // same ability.
    levelUpAbility[i]->StartAbilitySelection(AbilitiesManager::AbilitiesListByType(type), RandomIndex::DoNothing, i);
  }
}

void SelectNewAbilityPanel::LoadAngel() {
  selectedAbilities = AbilitiesManager::GetRandomAbilitiesByPackType(SelectAbilityPanelType::Angel);
  for (std::size_t i = 0; i < selectedAbilities.size(); ++i) {
    // The pack sets the number of slots filled. `at` throws if it yields more abilities than there
    // are slots.
    angelAbility.at(i)->SetAbilityToSlot(selectedAbilities[i], true);
  }
}

void SelectNewAbilityPanel::LoadDevil() {
  // A maximum of 333 gives 66.6. `GetAbilityFromDevil` takes the same product, so the two must
  // change together or the text will name a wrong price.
  const std::string price = engine::ToText(currentPlayerHpValue * kDevilShare, "0.###");
  panelDescriptionText->SetText(fmt::format("Lose {} of Max Health", price));
  selectedAbilities = AbilitiesManager::GetRandomAbilitiesByPackType(SelectAbilityPanelType::Devil);
  // In this offer the wheel's button is the one that accepts the bargain.
  wheelButton->clicked.Add(this, &SelectNewAbilityPanel::GetAbilityFromDevil);
  // The pack must yield exactly one ability: this slot ends up showing the last of the list, while
  // `GetAbilityFromDevil` grants the first.
  for (const auto& ability : selectedAbilities) devilAbility->SetAbilityToSlot(ability, false);
}

void SelectNewAbilityPanel::GetAbilityFromDevil() {
  const engine::Ref<AbilitySettings> ability = selectedAbilities.at(0);
  PubSubManager::Publish(InteractWithPopupEvent{.Choice = "button",
                                                .Type = "get_ability_from_devil",
                                                .Reward = ability->AbilityEventName(),
                                                .Source = "devils_offer",
                                                .State = "success"});
  // The price is taken only after the grant, and the panel closes last, when both events are out.
  GrantWithToast(ability);
  PubSubManager::Publish(DegreesPlayerHp{currentPlayerHpValue * kDevilShare});
  HidePanel();
}

void SelectNewAbilityPanel::LoadTrader() {
  // Every entry of a pool is equally likely. Neither pool may be empty, since `at` would throw.
  const auto anyOf = [](const auto& pool) { return pool.at(engine::Random::Range(0, int(pool.size()))); };
  smallMaterialSlots->SetMaterialToSlot(anyOf(smallMaterialPack));
  largeMaterialSlots->SetMaterialToSlot(anyOf(largeMaterialPack));
}

}  // namespace Scripts
