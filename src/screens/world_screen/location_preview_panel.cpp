/*
 * Builds a tile for each location, shows the details of the chosen one and lets the strip settle
 * on the tile nearest to where it was left. The choice is kept as an index from 0, while locations
 * number themselves from 1, hence the subtractions of 1. Opening the panel or a change of location
 * sets the choice, and so does Snap, which also moves the scroll bar; JoinLocation then enters
 * whatever was chosen last.
 */
#include "screens/world_screen/location_preview_panel.h"

#include <fmt/core.h>
#include <algorithm>

#include "core/analytics/interaction_events.h"
#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "screens/world_screen/difficulty_look.h"
#include "screens/world_screen/location_preview.h"
#include "world/locations/location_events.h"
#include "world/locations/location_manager.h"
#include "world/locations/location_preset.h"

namespace Scripts {
namespace {

constexpr float kSnapDelay = 0.2f;
constexpr float kSnapRate = 2;
// Each step of the snap covers only a part of the way left, so the loop needs a distance at which
// to stop.
constexpr float kSnapTolerance = 0.015f;

void Report(std::string choice, const char* type) {
  PubSubManager::Publish(InteractWithPopupEvent{
      .Choice = std::move(choice), .Type = type, .Source = "location_preview_panel", .State = "success"});
}

}  // namespace

void LocationPreviewPanel::HidePanel() {
  Report("back_button", "close_panel");
  UIPanel::HidePanel();
}

void LocationPreviewPanel::JoinLocation() {
  LocationManager::ChangeLocation(currentLocation);
  // Reported after the change, so that CurrentLocation is the one just entered.
  Report(fmt::format("enter_location_{}", LocationManager::CurrentLocation().LocationIndex()), "select_location");
  HidePanel();
}

void LocationPreviewPanel::StopIt() {
  // An earlier snap has to end first, or two routines would pull the scroll bar to different
  // targets.
  snap.Stop();
  snap = StartRoutine(Snap());
}

// Leaves the strip where it stands. If the snap is still in its opening delay, the choice has not
// changed yet.
void LocationPreviewPanel::StopStopRoutine() { snap.Stop(); }

void LocationPreviewPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("locationPreviewRoot", locationPreviewRoot);
  fields.Required("locationPreview", locationPreview);
  fields.Required("locationNameText", locationNameText);
  fields.Required("locationDescriptionText", locationDescriptionText);
  fields.Required("scrollbar", scrollbar);
  fields.Required("locationJoinButton", locationJoinButton);
  fields.Required("backGround", backGround);
  fields.Action("JoinLocation", this, &LocationPreviewPanel::JoinLocation);
  fields.Action("StopIt", this, &LocationPreviewPanel::StopIt);
  fields.Action("StopStopRoutine", this, &LocationPreviewPanel::StopStopRoutine);
}

void LocationPreviewPanel::OnCreate() {
  for (const auto& location : LocationManager::AllLocations()) {
    auto& tile = engine::Instantiate(*locationPreview, locationPreviewRoot.Get()).Require<LocationPreview>();
    tile.SetLocationInfo(*location);
    loadedLocations.emplace_back(tile);
  }
  const auto follow = [this](const LocationChangeEvent& event) {
    SetLocation(event.CurrentLocation->LocationIndex() - 1);
  };
  PubSubManager::RegisterListener<LocationChangeEvent>({this, follow}, true);
}

void LocationPreviewPanel::OnEnable() {
  // The difficulty may have changed since the panel was last shown, and with it the locks and the
  // tint.
  for (const auto& tile : loadedLocations) tile->UpdateLocationInfo();
  backGround->SetColor(DifficultyTint());
  SetLocation(LocationManager::CurrentLocationIndex() - 1);
  StartRoutine(ScrollToChosen());
}

void LocationPreviewPanel::SetLocation(int index) {
  // An index out of range throws here, before the choice or the texts change.
  const LocationPreset& location = *LocationManager::AllLocations().at(index);
  currentLocation = index;
  // The index starts at 0, so with 3 unlocked locations the button shows for indices 0 to 2.
  locationJoinButton->SetActive(index < UnlockedLocationCount());
  locationNameText->SetText(location.LocationName());
  locationDescriptionText->SetText(location.LocationDescriptionText());
}

float LocationPreviewPanel::ValueOf(int index) const {
  // Spreads the tiles evenly from 0 to 1: of 5 tiles, index 2 stands at 0.5. The lower bound of 1
  // avoids dividing by zero when there is a single tile.
  return float(index) / float(std::max(int(loadedLocations.size()) - 1, 1));
}

engine::Routine LocationPreviewPanel::ScrollToChosen() {
  co_await engine::NextFrame{};
  scrollbar->SetValue(ValueOf(LocationManager::CurrentLocationIndex() - 1));
}

engine::Routine LocationPreviewPanel::Snap() {
  co_await engine::Seconds{kSnapDelay};
  // The reverse of ValueOf, rounded: with 5 tiles, a bar at 0.6 gives 2.4, so index 2 and a target
  // of 0.5.
  const int nearest = int(std::lround(scrollbar->Value() * float(loadedLocations.size() - 1)));
  const float target = ValueOf(nearest);
  // The strip takes over a second to come to rest, and Enter must not lead to the location that it has left.
  SetLocation(nearest);
  while (std::abs(scrollbar->Value() - target) > kSnapTolerance) {
    // At 60 frames a second this covers a thirtieth of the remaining distance, so the strip slows
    // as it nears the target.
    scrollbar->SetValue(engine::Lerp(scrollbar->Value(), target, kSnapRate * engine::Time::Delta()));
    co_await engine::NextFrame{};
  }
  scrollbar->SetValue(target);
}

}  // namespace Scripts
