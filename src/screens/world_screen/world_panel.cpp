/*
 * Fills the main menu page from shared managers and turns its buttons into events. The panel keeps
 * no location, difficulty or progress of its own: LoadCurrentLocationData reads them afresh and
 * redraws, whether it is called by SetPanel, by a difficulty change or by the two events listened
 * to in OnCreate. Starting a run updates the managers first, then publishes the event that loads a
 * room, and hides the page last. Other pages are opened through ShowPanelEvent.
 */
#include "screens/world_screen/world_panel.h"

#include <fmt/core.h>

#include "core/analytics/interaction_events.h"
#include "core/analytics/run_events.h"
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "core/ui/load_next_room_event.h"
#include "core/ui/menu_events.h"
#include "core/ui/panel_events.h"
#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hero/run/player_level_manager.h"
#include "progression/energy/game_energy_manager.h"
#include "progression/offline/offline_earnings.h"
#include "screens/world_screen/difficulty_look.h"
#include "services/analytics/enter_the_chapter.h"
#include "world/locations/game_difficulty_manager.h"
#include "world/locations/location_events.h"
#include "world/locations/location_manager.h"
#include "world/locations/location_preset.h"

namespace Scripts {
namespace {

// panelType picks the page, while reportedType is only the name used in the menu event, so
// changing that string affects reports and not navigation.
void Open(PanelsType panelType, const char* reportedType) {
  PubSubManager::Publish(InteractWithMenuEvent{.Choice = "show", .Type = reportedType, .State = "success"});
  PubSubManager::Publish(ShowPanelEvent{panelType, {}});
}

}  // namespace

void WorldPanel::SetPanel(const std::any& subData) {
  UIPanel::SetPanel(subData);
  LocationManager::ResetRoomIndex();
  LoadCurrentLocationData();
}

void WorldPanel::StartGame() {
  // Nothing has been changed yet, so turning back here leaves the energy as it was. Energy equal
  // to kRunCost is enough.
  if (GameEnergyManager::EnergyCount() < GameEnergyManager::kRunCost) {
    return PubSubManager::Publish(ShowPanelEvent{PanelsType::EnergyRestore, {}});
  }
  PlayerLevelManager::CalculateExperienceForWorld();
  PubSubManager::Publish<EnterTheChapter>();
  PubSubManager::Publish(GameStartEvent{LocationManager::CurrentLocation().LocationIndex(), "normal"});
  GameEnergyManager::DegreaseEnergy();
  // The room index goes back and the state becomes PreGame before LoadNextRoomEvent goes out, so
  // its listeners find a run at its beginning.
  LocationManager::ResetRoomIndex();
  GameStateManager::SetCurrentState(GameState::PreGame);
  PubSubManager::Publish<LoadNextRoomEvent>();
  PubSubManager::Publish(InteractWithMenuEvent{.Choice = "button", .Type = "play_button_press", .State = "success"});
  PlayerLevelManager::SetDate();
  HidePanel();
}

void WorldPanel::OnClickChangeDifficultyButton() {
  const GameDifficultyManager& difficulty = GameDifficultyManager::Instance();
  const int following = int(difficulty.CurrentDifficultyType()) + 1;
  // Wraps from the last difficulty to the first. With two of them, 0 gives 1, and 1 gives 2, which
  // is not below the size, so 0. This relies on enum values that run from 0 without gaps.
  const auto next = DifficultyType(following < int(difficulty.AllDifficultyType().size()) ? following : 0);
  LocationManager::SetCurrentLocaion(next);
  SetDifficultyState(next);
  LoadCurrentLocationData();
}

void WorldPanel::OpenLocationPreviewPanel() { Open(PanelsType::LocationsPreviewPanel, "location_preview_panel"); }

void WorldPanel::OpenSettingsPreviewPanel() { Open(PanelsType::Settings, "settings_panel"); }

void WorldPanel::ShowLocationChallengesPanel() { Open(PanelsType::LocationRewardPanel, "location_challenge_panel"); }

void WorldPanel::ShowOfflineEarningPanel() {
  Open(PanelsType::OfflineEarningPanel, "offline_earning_panel");
  PubSubManager::Publish<UpdateOfflineEarningPanelEvent>();
}

void WorldPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("currentLocationNameText", currentLocationNameText);
  fields.Required("currentLocationNumberText", currentLocationNumberText);
  fields.Required("currentLocationImage", currentLocationImage);
  fields.Required("locationsChallengeText", locationsChallengeText);
  fields.Required("locationProgressText", locationProgressText);
  fields.Required("locationProgressBar", locationProgressBar);
  fields.Required("difficultyButtons", difficultyButtons);
  fields.Required("backGround", backGround);
  fields.Action("StartGame", this, &WorldPanel::StartGame);
  fields.Action("OnClickChangeDifficultyButton", this, &WorldPanel::OnClickChangeDifficultyButton);
  fields.Action("OpenLocationPreviewPanel", this, &WorldPanel::OpenLocationPreviewPanel);
  fields.Action("OpenSettingsPreviewPanel", this, &WorldPanel::OpenSettingsPreviewPanel);
  fields.Action("ShowLocationChallengesPanel", this, &WorldPanel::ShowLocationChallengesPanel);
  fields.Action("ShowOfflineEarningPanel", this, &WorldPanel::ShowOfflineEarningPanel);
}

void WorldPanel::OnCreate() {
  // The event's payload is ignored, because the redraw takes the location from LocationManager
  // anyway.
  PubSubManager::RegisterListener<LocationChangeEvent>({this, [this](auto&) { LoadCurrentLocationData(); }}, true);
  PubSubManager::RegisterListener<LoadCurrentLocationDataEvent>({this, &WorldPanel::LoadCurrentLocationData}, true);
}

// Announces the difficulty once at the start, so that listeners to DifficultyEvent need not wait
// for the first change.
void WorldPanel::OnStart() { SetDifficultyState(GameDifficultyManager::Instance().CurrentDifficultyType()); }

void WorldPanel::LoadCurrentLocationData() {
  const LocationPreset& location = LocationManager::CurrentLocation();
  currentLocationNameText->SetText(location.LocationName());
  currentLocationNumberText->SetText(std::to_string(location.LocationIndex()));
  currentLocationImage->SetSprite(location.LocationPreviewSprite());

  // Each mode has its own progress list, so one location can show a different room in each.
  const std::vector<int>& reached = IsHardMode() ? LocationManager::ProgressForLocations_HardMode()
                                                 : LocationManager::ProgressForLocations_NormalMode();
  // Location indices start at 1 and the list at 0: location 3 reads entry 2. A location without an
  // entry makes at() throw std::out_of_range instead of reading past the end.
  const int room = reached.at(location.LocationIndex() - 1);
  // Whoever falls to the last boss has reached the last room, and has not cleared it.
  constexpr int kLast = LocationManager::kLastRoom;
  locationProgressText->SetText(room > kLast ? "World Cleared" : fmt::format("{}/{}", room, kLast));
  // The cast avoids a whole-number division, which would leave the bar empty until the last room.
  // If kLast were 20, room 5 would fill 0.25.
  locationProgressBar->SetFill(float(room) / kLast);

  // A negative x stands for no further goal; y is not looked at then.
  const engine::Vec2 goal = LocationManager::GetCurrentGoalForReward();
  locationsChallengeText->SetText(goal.x < 0 ? "Reach MAX-MAX" : fmt::format("Reach {}-{}", goal.x, goal.y));
  ShowDifficulty();
}

// difficultyType goes only into the event. The buttons are drawn from GameDifficultyManager, so
// the change must already have been made there when this is called.
void WorldPanel::SetDifficultyState(DifficultyType difficultyType) {
  PubSubManager::Publish(DifficultyEvent{difficultyType, LocationManager::CurrentLocation().LocationIndex()});
  ShowDifficulty();
}

void WorldPanel::ShowDifficulty() {
  const bool isOffered = LocationManager::HardModeEnable();
  const auto current = std::size_t(GameDifficultyManager::Instance().CurrentDifficultyType());
  // A button's index is its DifficultyType value, so at most one is active. While hard mode is not
  // offered, all are hidden and the background keeps the colour it has.
  for (std::size_t i = 0; i < difficultyButtons.size(); ++i) difficultyButtons[i]->SetActive(isOffered && i == current);
  if (isOffered) backGround->SetColor(DifficultyTint());
}

}  // namespace Scripts
