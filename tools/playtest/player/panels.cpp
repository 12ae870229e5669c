/*
 * Finds the panel in front and taps the button that a player would choose. `Answer` lets
 * `TakeStep` pick by the panel's type, and `TapAction` looks buttons up by the action they call,
 * not by their name. A step returns false when it could tap nothing, and `Answer` then runs a
 * frame so that the game can move on before the panel is asked again.
 */
#include "playtest/player/panels.h"

#include <algorithm>

#include "engine/assets/enum_names.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "hero/abilities/ability_settings.h"
#include "hero/choices/ability_button.h"
#include "hero/health/player_health_behaviour.h"
#include "hero/run/player_level_manager.h"

namespace playtest {
namespace {

using Scripts::AbilityButton;
using Scripts::AbilityType;
using Scripts::PanelsType;
using Scripts::PlayerLevelManager;

constexpr float kWantsHealingBelow = 0.5f;
/// The results are read for a moment before they are closed.
constexpr float kReadingSeconds = 1;
constexpr float kLongestVideo = 60;
constexpr std::string_view kVideoDone = "Video/Collect";

float HealthShare() { return PlayerLevelManager::PlayerHealth()->CurrentHealthPercent(); }

/// How much the player likes an ability: more shots first, and healing only when hurt.
int Appeal(AbilityType type) {
  using enum AbilityType;
  switch (type) {
    case Heal: return HealthShare() < kWantsHealingBelow ? 5 : 0;
    case DoubleBullets:
    case PlusForwardBullet: return 4;
    case DamageUp:
    case EnemyRicochet:
    case AttackSpeedUp:
    case KillLifeSteal: return 3;
    case GhostWalk:
    case IceWalk:
    case PlusBackwardBullet:
    case PlusSideBullets: return 1;
    default: return 2;
  }
}

}  // namespace

// Inactive panels are gathered too, since they may open later. A panel created after this is not
// in the list.
Panels::Panels(Driver& driver)
    : driver(driver), panels(engine::Scene::Root().GetAllInChildren<Scripts::UIPanel>(engine::Inactive::Include)) {}

Scripts::UIPanel* Panels::Open() const {
  // Searches backwards, as the later of two open panels in the hierarchy is taken to lie in front.
  const auto front = std::find_if(panels.rbegin(), panels.rend(), [](const Scripts::UIPanel* panel) {
    return panel->Owner().IsActiveInHierarchy() && panel->PanelType() != PanelsType::Locations;
  });
  return front != panels.rend() ? *front : nullptr;
}

Scripts::UIPanel& Panels::Get(PanelsType type) const {
  const auto found = std::ranges::find(panels, type, &Scripts::UIPanel::PanelType);
  if (found == panels.end()) throw Failure("the layout has no panel " + std::string(engine::EnumName(type)));
  return **found;
}

void Panels::Answer(Scripts::UIPanel& panel) {
  if (!TakeStep(panel)) driver.RunFrames(1);
}

bool Panels::TakeStep(Scripts::UIPanel& panel) {
  const engine::Object& object = panel.Owner();
  switch (panel.PanelType()) {
    case PanelsType::ChoseAbilityLevelUp:
    case PanelsType::ChoseAbilityAngel: return ChooseAbility(object);
    case PanelsType::ChoseAbilityDevil: return AnswerDevil(object);
    // One tap a step: the panel is hidden once the wheel's button can no longer be tapped.
    case PanelsType::ChoseAbilityWheel: return TapAction(object, "RotateWheel") || TapAction(object, "HidePanel");
    case PanelsType::ResumeProgressPanel: return TapAction(object, "Continue");
    case PanelsType::RateMePopupPanel: return TapAction(object, "OnLaterButtonClick");
    case PanelsType::RevivePanel: return Revive(object);
    case PanelsType::LocationLosePanel:
    case PanelsType::ChapterClearedPanel: driver.Wait(kReadingSeconds); [[fallthrough]];
    default:
      // The first of these that can be tapped ends the step. The last is sought in the whole
      // scene, because it need not lie in the panel.
      return TapAction(object, "ClosePanel") || TapAction(object, "HidePanel") ||
             TapAction(engine::Scene::Root(), "OpenWorldsPanel");
  }
}

bool Panels::TapAction(const engine::Object& scope, std::string_view action) {
  for (const engine::Button* button : scope.GetAllInChildren<engine::Button>()) {
    if (!button->Calls(action) || !Driver::CanTap(button->Owner())) continue;
    driver.Tap(button->Owner());
    return true;
  }
  return false;
}

bool Panels::ChooseAbility(const engine::Object& panel) {
  const std::vector<AbilityButton*> offers = panel.GetAllInChildren<AbilityButton>();
  const auto isReady = [](const AbilityButton* offer) { return Driver::CanTap(offer->Owner()); };
  // Waits until all offers can be tapped, so that the choice is made among all of them.
  if (offers.empty() || !std::ranges::all_of(offers, isReady)) return false;

  const auto appeal = [](const AbilityButton* offer) {
    return Appeal(offer->SelectedAbilitySettings()->AbilityType());
  };
  // Of equal appeals the first offer wins.
  driver.Tap(std::ranges::max(offers, {}, appeal)->Owner());
  return true;
}

bool Panels::AnswerDevil(const engine::Object& panel) {
  const auto& offer = panel.GetInChildren<AbilityButton>()->SelectedAbilitySettings();
  // Anything below 3 is refused: healing passes with 5 when health is below half, but counts 0
  // otherwise.
  if (Appeal(offer->AbilityType()) < Appeal(AbilityType::DamageUp)) return TapAction(panel, "CancelDevil");
  for (const engine::Button* button : panel.GetAllInChildren<engine::Button>()) {
    // The button that accepts is found by elimination: it neither cancels nor shows the offered
    // ability.
    if (button->Calls("CancelDevil") || button->Owner().Get<AbilityButton>() || !Driver::CanTap(button->Owner()))
      continue;
    driver.Tap(button->Owner());
    return true;
  }
  return false;
}

bool Panels::Revive(const engine::Object& panel) {
  if (TapAction(panel, "ReviveForFree")) return true;
  driver.Wait(kReadingSeconds);
  // Without a button to revive, the run is given up by closing the panel.
  if (!TapAction(panel, "Revive")) return TapAction(panel, "ClosePanel");
  driver.WaitUntil([] { return Driver::IsShown(kVideoDone); }, "the video to end", kLongestVideo);
  driver.Tap(kVideoDone);
  return true;
}

}  // namespace playtest
