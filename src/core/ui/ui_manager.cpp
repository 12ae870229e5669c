/*
 * Turns game states and panel events into active and inactive objects. `OnCreate` fills the lists
 * and registers the listeners, then `OnStart` applies the state already in force and begins the
 * menu or the first run. From there the state picks the screen through `GameStateChange`, while
 * tabs publish panel events that come back to `ShowPanel` and `HidePanel`.
 */
#include "core/ui/ui_manager.h"

#include <algorithm>

#include "core/analytics/run_events.h"
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "core/ui/floating_text.h"
#include "core/ui/load_next_room_event.h"
#include "core/ui/menu_events.h"
#include "engine/time/time.h"
#include "hero/camera/shake_camera_event.h"
#include "hero/run/player_level_manager.h"
#include "progression/inventory/inventory_events.h"
#include "progression/talents/talent.h"
#include "screens/settings/game_settings_manager.h"
#include "screens/tutorials/tutorial_manager.h"
#include "world/locations/location_manager.h"
#include "world/locations/location_preset.h"

namespace Palvanteer {
namespace {

using Scripts::LocationManager;

constexpr int kTopPage = 0;
constexpr int kGemsPage = 1;

// Lives outside the component so that the static methods need no instance. `floatingTextInstance`
// is set in `OnCreate`, and `ShowFloatingText` may not be called before that.
struct InterfaceState {
  bool isAnyPanelEnabled = false;
  engine::Ref<FloatingText> floatingTextInstance;
};
InterfaceState& Self() { return engine::State<InterfaceState>(); }

// Inactive objects are included because closed panels and hidden screens are inactive. A list with
// even one entry is taken as complete and gets nothing added.
template <class T>
void FindIfUnlisted(std::vector<engine::Ref<T>>& list, const engine::Object& root) {
  if (list.empty()) std::ranges::copy(root.GetAllInChildren<T>(engine::Inactive::Include), std::back_inserter(list));
}

}  // namespace

bool UIManager::IsAnyPanelEnabled() { return Self().isAnyPanelEnabled; }

void UIManager::SetIsAnyPanelEnabled(bool value) { Self().isAnyPanelEnabled = value; }

void UIManager::ShowFloatingText(const std::string& text) {
  FloatingText& display = *Self().floatingTextInstance;
  // A flight that has ended leaves its object active with an alpha of 0, so this also holds long
  // after the last text has faded.
  if (display.Owner().IsActive()) display.Close();
  display.Owner().SetActive(true);
  display.ShowText(text);
}

void UIManager::Describe(engine::Fields& fields) {
  fields("allScreens", allScreens);
  fields("allPanels", allPanels);
  fields("talentUpgradeAvailable", talentUpgradeAvailable);
  fields("newItemInInventory", newItemInInventory);
  fields("mapChallengeCompleted", mapChallengeCompleted);
  fields("chestChallengeCompleted", chestChallengeCompleted);
  fields("offlineNotify", offlineNotify);
  fields("fuseIsReady", fuseIsReady);
  fields("shopNotification", shopNotification);
  fields("offlineEarningsButton", offlineEarningsButton);
  fields("floatingText", floatingText);
  fields.Action("OpenWorldsPanel", this, &UIManager::OpenWorldsPanel);
  fields.Action("OpenSEventsPanel", this, &UIManager::OpenSEventsPanel);
  fields.Action("OpenCharactersPanel", this, &UIManager::OpenCharactersPanel);
  fields.Action("OpenTalentsPanel", this, &UIManager::OpenTalentsPanel);
  fields.Action("OpenShopPanel", this, &UIManager::OpenShopPanel);
  fields.Action("ShowGems", this, &UIManager::ShowGems);
  fields.Action("OnPlayButtonClick", this, &UIManager::OnPlayButtonClick);
  fields.Action("Pause", this, &UIManager::Pause);
}

void UIManager::OnCreate() {
  FindIfUnlisted(allScreens, Owner());
  FindIfUnlisted(allPanels, Owner());
  Self().floatingTextInstance = floatingText;

  PubSubManager::RegisterListener<GameStateChangeEvent>(
      {this, [this](const GameStateChangeEvent& data) { GameStateChange(data.GameState); }}, true);
  PubSubManager::RegisterListener<ShowPanelEvent>({this, &UIManager::ShowPanel}, true);
  PubSubManager::RegisterListener<HidePanelEvent>({this, &UIManager::HidePanel}, true);
  PubSubManager::RegisterListener<CheckNotificationForLocationChallengeEvent>(
      {this, &UIManager::CheckNotificationForLocationChallenge}, true);
  PubSubManager::RegisterListener<CheckNotificationForOfflineRewardEvent>(
      {this, &UIManager::CheckNotificationForOfflineEarningPanel}, true);
  // The upgraded talent may be Luck, on which the offline earnings button depends.
  PubSubManager::RegisterListener<Scripts::TalentWasUpdatedEvent>(
      {this, [this](const auto&) { CheckCanUseOfflineEarning(); }}, true);
  PubSubManager::RegisterListener<HideAllPanelsEvent>({this, &UIManager::HideAllPanels}, true);
  Scripts::TutorialManager::Instance().CheckAndFindAllStep(Owner());
}

void UIManager::OnStart() {
  // The listener hears of changes only, so the current state is applied by hand.
  GameStateChange(GameStateManager::CurrentState());
  LocationManager::IsTutorialPassed() ? ShowScreen(ScreenType::MainMenu) : StartFirstRun();
  OpenWorldsPanel();
  CheckNotificationForLocationChallenge();
  CheckCanUseOfflineEarning();
  // Comes after `OpenWorldsPanel`, which begins by closing the open panels and would close this
  // one too.
  if (Scripts::PlayerLevelManager::ProgressExists())
    PubSubManager::Publish(ShowPanelEvent{PanelsType::ResumeProgressPanel});
}

void UIManager::OnFocus(bool hasFocus) {
  if (!hasFocus) Pause();
}

// The room index is reset before `LoadNextRoomEvent`, since that event builds the room of the
// current index.
void UIManager::StartFirstRun() {
  Scripts::PlayerLevelManager::CalculateExperienceForWorld();
  LocationManager::ResetRoomIndex();
  GameStateManager::SetCurrentState(GameState::PreGame);
  PubSubManager::Publish<LoadNextRoomEvent>();
  PubSubManager::Publish(HidePanelEvent{PanelsType::Locations});
  PubSubManager::Publish(
      GameStartEvent{.WorldID = LocationManager::CurrentLocation().LocationIndex(), .GameMode = "normal"});
}

// States without a case leave the interface as it is. `Game` only restores the time scale and
// relies on the HUD that `PreGame` has put up.
void UIManager::GameStateChange(GameState currentGameState) {
  switch (currentGameState) {
    case GameState::Menu: EnterMenu(); break;
    case GameState::PreGame:
      engine::Time::SetScale(1);
      ShowScreen(ScreenType::HUD);
      SetIsAnyPanelEnabled(false);
      break;
    case GameState::Game: engine::Time::SetScale(1); break;
    case GameState::LevelComplete: PubSubManager::Publish<Scripts::ShakeCameraEvent>(); break;
    case GameState::CalculateCollectedItems: ShowScreen(ScreenType::CalculateEarnedItems); break;
    default: break;
  }
}

void UIManager::EnterMenu() {
  engine::Time::SetScale(1);
  // Has to come before the screen changes: a panel below the old screen would no longer be active
  // in the hierarchy once that screen is hidden, and this call would pass it over while it stayed
  // switched on.
  HideAllPanels();
  ShowScreen(ScreenType::MainMenu);
  // A page that was left open under the hidden menu counts as open only now, and would cover the world.
  HideAllPanels();
  CheckNotificationForLocationChallenge();
  PubSubManager::Publish(ShowPanelEvent{PanelsType::Locations});
  PubSubManager::Publish<LoadCurrentLocationDataEvent>();
  if (LocationManager::LocationComplete()) {
    // Cleared on use, so that one completed location leads to one request and not to another on
    // each return to the menu.
    LocationManager::SetLocationComplete(false);
    Scripts::GameSettingsManager::OpenRateMePopupPanel();
  }
}

// Gives the first panel of that type, or null if the layout has none.
UIPanel* UIManager::FindPanel(PanelsType panelType) const {
  const auto panel = std::ranges::find(allPanels, panelType, &UIPanel::PanelType);
  return panel == allPanels.end() ? nullptr : panel->Get();
}

// A panel that is switched on below a hidden screen counts as closed, and so does a type without a
// panel.
bool UIManager::IsOpen(PanelsType panelType) const {
  const UIPanel* panel = FindPanel(panelType);
  return panel && panel->Owner().IsActiveInHierarchy();
}

void UIManager::ShowPanel(const ShowPanelEvent& data) {
  UIPanel* panel = FindPanel(data.PanelType);
  // A second request for an open panel is dropped together with its `SubData`; the panel keeps its
  // content.
  if (!panel || IsOpen(data.PanelType)) return;
  panel->SetPanel(data.SubData);
  SetIsAnyPanelEnabled(true);
}

void UIManager::HidePanel(const HidePanelEvent& data) {
  if (!IsOpen(data.PanelType)) return;
  // `IsOpen` has already ruled out a missing panel. The object is switched off directly, because
  // `UIPanel::HidePanel` would publish this same event again.
  FindPanel(data.PanelType)->Owner().SetActive(false);
  SetIsAnyPanelEnabled(false);
}

void UIManager::HideAllPanels() {
  for (const auto& panel : allPanels) {
    // The base version publishes a `HidePanelEvent`, which ends in this class's `HidePanel`; an
    // override can add its own steps.
    if (panel->Owner().IsActiveInHierarchy()) panel->HidePanel();
  }
  SetIsAnyPanelEnabled(false);
}

// The wanted screen is not switched off in between, so showing it twice does not restart it. If no
// screen has the type, the others still go off and none is left showing.
void UIManager::ShowScreen(ScreenType screenType) {
  for (const auto& screen : allScreens) {
    if (screen->ScreenType() != screenType) screen->Owner().SetActive(false);
  }
  const auto wanted = std::ranges::find(allScreens, screenType, &UIScreen::ScreenType);
  if (wanted != allScreens.end()) (*wanted)->Owner().SetActive(true);
}

// Closing comes first, as the other order would close the new panel as well and clear the flag
// that `ShowPanel` sets.
void UIManager::OpenTab(PanelsType panelType) {
  HideAllPanels();
  PubSubManager::Publish(ShowPanelEvent{panelType});
}

void UIManager::OpenWorldsPanel() { OpenTab(PanelsType::Locations); }

void UIManager::OpenSEventsPanel() { OpenTab(PanelsType::Events); }

void UIManager::OpenCharactersPanel() {
  OpenTab(PanelsType::Characters);
  PubSubManager::Publish<Scripts::UpdateInventory>();
  PubSubManager::Publish(ScrollingPanelEvent{kTopPage});
}

void UIManager::OpenTalentsPanel() { OpenTab(PanelsType::Talents); }

void UIManager::OpenShopPanel() {
  OpenTab(PanelsType::Shop);
  PubSubManager::Publish(ScrollingPanelEvent{kTopPage});
}

// Only asks for the page and opens nothing, unlike `OpenShopPanel`.
void UIManager::ShowGems() { PubSubManager::Publish(ScrollingPanelEvent{kGemsPage}); }

void UIManager::OnPlayButtonClick() {
  PubSubManager::Publish<LoadNextRoomEvent>();
  GameStateManager::SetCurrentState(GameState::PreGame);
}

// Serves both the button and the loss of focus, so it checks for itself that a run is being
// played. At a time scale of 0 the game already stands still, and no pause panel is laid over
// whatever stopped it.
void UIManager::Pause() {
  const GameState state = GameStateManager::CurrentState();
  const bool isPlaying = state == GameState::Game || state == GameState::LevelComplete;
  if (isPlaying && engine::Time::Scale() > 0) ShowPanel({PanelsType::Pause});
}

}  // namespace Palvanteer
