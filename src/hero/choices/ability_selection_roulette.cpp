/*
 * Spins two pictures through a window step by step and stops on an ability that can then be
 * tapped. `StartAbilitySelection` resets both pictures and starts the first slide. The end of each
 * slide calls `CompleteStep`, which recycles the picture that has left and starts the next slide,
 * until the last one calls `Settle`. Under `DecideBefore` the roulettes share the list of
 * positions in `AbilitiesManager`: the first to start fills it, each reads its own place, and the
 * last place clears it.
 */
#include "hero/choices/ability_selection_roulette.h"

#include <algorithm>

#include "core/analytics/interaction_events.h"
#include "core/audio/audio_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/math/custom_extensions.h"
#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "hero/abilities/abilities_manager.h"

namespace Scripts {
namespace {

using engine::Tween;
using engine::Widget;

// Draws can repeat a position. With fewer than three candidates that have a chance, the loop would
// never end without this limit.
constexpr int kMaxDraws = 31;
constexpr float kStepVolume = 0.5f;

}  // namespace

void AbilitySelectionRoulette::Describe(engine::Fields& fields) {
  AbilityButton::Describe(fields);
  fields.Required("firstIconRoot", firstIconRoot);
  fields.Required("secondIconRoot", secondIconRoot);
  fields.Required("firstAbility", firstAbility);
  fields.Required("secondAbility", secondAbility);
  fields.Required("secondIcon", secondIcon);
  fields("timeToSelect", timeToSelect);
  fields("changedAbilities", changedAbilities);
  fields("stepSound", stepSound);
}

void AbilitySelectionRoulette::AddDataToChosenList(RandomIndex type, const std::vector<float>& chances) {
  std::vector<int>& chosen = AbilitiesManager::ChosenList();
  // A filled list means that another roulette of the same offer has drawn already, and its
  // positions must stand.
  if (type != RandomIndex::DecideBefore || !chosen.empty()) return;
  for (int draw = 0; draw < kMaxDraws && std::ssize(chosen) < kRouletteCount; ++draw) {
    const int position = CustomExtensions::GetRandomIndexByValueAsChance(chances);
    if (std::ranges::find(chosen, position) == chosen.end()) chosen.push_back(position);
  }
}

void AbilitySelectionRoulette::StartAbilitySelection(AbilityList abilities, RandomIndex type, int blockIndex) {
  OwnButton().SetInteractable(false);
  availableAbilities = std::move(abilities);
  mode = type;
  place = blockIndex;

  // A spin that was cut short by the panel's closing may still be running.
  Tween::KillAll(*firstAbility);
  Tween::KillAll(*secondAbility);
  // The last spin may have ended with the pictures in either order, so the first is put back in
  // the window and the second above it.
  firstAbility->SetAnchoredPosition(firstIconRoot->AnchoredPosition());
  secondAbility->SetAnchoredPosition(secondIconRoot->AnchoredPosition());
  yDistanceBetweenIcons = glm::distance(firstIconRoot->AnchoredPosition(), secondIconRoot->AnchoredPosition());

  chances.clear();
  for (const auto& ability : availableAbilities) chances.push_back(ability->AbilityDropChange());
  AddDataToChosenList(type, chances);

  currentAbility = Pick();
  nextAbility = Pick();
  // With 10 changes there are 12 slides: the one started here, ten that count this down to 0, and
  // the closing one. At a `timeToSelect` of 2 each takes 0.2 seconds, so the spin lasts 2.4.
  remainChanges = changedAbilities;
  ShowPicture(*abilityIcon, *currentAbility);
  ShowPicture(*secondIcon, *nextAbility);
  ShowTexts(*currentAbility);
  MoveAbilitiesRoulette(engine::Ease::OutQuad, &AbilitySelectionRoulette::CompleteStep);
}

void AbilitySelectionRoulette::MoveAbilitiesRoulette(engine::Ease ease, void (AbilitySelectionRoulette::*onMoved)()) {
  const auto slide = [&](Widget& icon) {
    const engine::Vec2 end = icon.AnchoredPosition() - engine::Vec2{0, yDistanceBetweenIcons};
    return Tween::To(icon, &Widget::AnchoredPosition, &Widget::SetAnchoredPosition, end,
                     timeToSelect / float(changedAbilities))
        .SetEase(ease)
        .Unscaled();
  };
  slide(*firstAbility);
  // Only one of the pair reports its end, or every step would be completed twice.
  slide(*secondAbility).OnComplete({this, onMoved});
}

void AbilitySelectionRoulette::CompleteStep() {
  AudioManager::PlaySfx(stepSound, kStepVolume);
  ShowTexts(*nextAbility);
  // The lower picture has just slid out of the window. It jumps back above it and brings in the
  // next ability.
  const bool hasSecondLeft = secondAbility->AnchoredPosition().y < firstAbility->AnchoredPosition().y;
  (hasSecondLeft ? secondAbility : firstAbility)->SetAnchoredPosition(secondIconRoot->AnchoredPosition());
  ShowPicture(hasSecondLeft ? *secondIcon : *abilityIcon, *nextAbility);

  currentAbility = nextAbility;
  const std::vector<int>& chosen = AbilitiesManager::ChosenList();
  // Chosen one step ahead: with 1 change left the decided ability becomes the next, the following
  // call puts it on the upper picture, and the closing slide brings it into the window. If too few
  // positions were drawn, this roulette picks for itself and may repeat another's ability.
  const bool isDecided = mode == RandomIndex::DecideBefore && remainChanges == 1 && place < std::ssize(chosen);
  nextAbility = isDecided ? availableAbilities[chosen[place]] : Pick();

  if (remainChanges > 0) {
    --remainChanges;
    MoveAbilitiesRoulette(engine::Ease::OutQuad, &AbilitySelectionRoulette::CompleteStep);
  } else {
    // This easing overshoots a little and swings back, which marks the stop.
    MoveAbilitiesRoulette(engine::Ease::OutBack, &AbilitySelectionRoulette::Settle);
  }
}

void AbilitySelectionRoulette::Settle() {
  // Set before the button is enabled, because a tap grants whatever is stored here.
  selectedAbilitySettings = currentAbility;
  OwnButton().SetInteractable(true);
  // The next offer must draw anew. The other two roulettes need to have read their places by now.
  if (place == kRouletteCount - 1) AbilitiesManager::ChosenList().clear();
}

engine::Ref<AbilitySettings> AbilitySelectionRoulette::Pick() const {
  // `chances` runs parallel to `availableAbilities`, so a drawn position fits both.
  return availableAbilities[CustomExtensions::GetRandomIndexByValueAsChance(chances)];
}

void AbilitySelectionRoulette::ReportChoice() const {
  PubSubManager::Publish(InteractWithPopupEvent{.Choice = "ability_button",
                                                .Type = "lvl_up_ability",
                                                .Reward = selectedAbilitySettings->AbilityEventName(),
                                                .Source = "ability_on_lvl_up",
                                                .State = "success"});
}

}  // namespace Scripts
