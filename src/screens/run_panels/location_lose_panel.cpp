/*
 * Fills the results view from the collected items and the run's managers, then reports the run,
 * banks it and works out the experience owed. SetPanel does this in a fixed order, because the
 * later steps read what the earlier ones left in collectedItems and loadedItems. The experience
 * waits in experienceDue and is paid once, by the routine that OnEnable starts or by ClosePanel,
 * whichever comes first. ClosePanel also empties both lists for the next opening.
 */
#include "screens/run_panels/location_lose_panel.h"

#include <fmt/core.h>
#include <algorithm>

#include "core/analytics/run_events.h"
#include "core/currency/game_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/math/numbers.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hero/run/player_level_manager.h"
#include "progression/account/game_level_manager.h"
#include "progression/equipment_screen/inventory_slot.h"
#include "progression/inventory/inventory_manager.h"
#include "screens/menu_bars/account_level.h"
#include "world/locations/location_manager.h"

namespace Scripts {

constexpr float kExperienceDelay = 0.2f;

void LocationLosePanel::SetPanel(const std::any& subData) {
  const int room = LocationManager::CurrentRoomIndex();
  // Standing in the last room is not yet a win: the index has to have moved past kLastRoom.
  const bool isCleared = room > LocationManager::kLastRoom;
  const float coins = GameCurrencyManager::SessionCurrencyAmount();
  ShowRoom(isCleared);
  collectedItems = std::any_cast<CollectedItems>(subData);

  InventorySlot* coinsCell = coins > 0 ? &AddCell(*countCell) : nullptr;
  // The cell shows whole coins, so 12.9 reads as 12, while Bank adds the amount untruncated.
  if (coinsCell) coinsCell->SetDataToSlotForOfflineEarningPanel(0, engine::TruncateToInt(coins));
  for (const ItemReviewData& item : *collectedItems.StoredItems) ShowItem(item);
  emptyNote->SetActive(!coinsCell && loadedItems.empty());

  ReportRun();
  Bank();
  // The cast keeps the division fractional; in integers, every room before the last would be worth
  // 0. Halfway to kLastRoom, with 200 experience required and 30 coins, the run earns 200 * 0.5 +
  // 30 = 130.
  const float levelsWorth = float(room) / LocationManager::kLastRoom;
  experienceDue = GameLevelManager::GameLevelProgress().RequiredExperienceValue * levelsWorth + coins;

  UIPanel::SetPanel(subData);
  // The coins cell joins the list only now, so that ReportRun leaves it out of the item count but
  // ClosePanel still destroys it.
  if (coinsCell) loadedItems.emplace_back(coinsCell);
  if (isCleared) LocationManager::OpenNextLocation();
}

void LocationLosePanel::ClosePanel() {
  GameStateManager::SetCurrentState(GameState::Menu);
  // The exchange empties the member first, so no reference to a destroyed cell stays in it.
  for (const auto& cell : std::exchange(loadedItems, {})) cell->Owner().Destroy();
  collectedItems.StoredItems->clear();
  HidePanel();
  engine::Time::SetScale(1);
  // Pays at once if the panel closes before the delay is over. Otherwise experienceDue is already
  // empty and this does nothing.
  GrantExperience();
}

void LocationLosePanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("panelNameText", panelNameText);
  fields.Required("currentRoomIndexText", currentRoomIndexText);
  fields.Required("currentLocationIndexText", currentLocationIndexText);
  fields.Required("currentGameLevelText", currentGameLevelText);
  fields.Required("currentGameLevelProgressImage", currentGameLevelProgressImage);
  fields.Required("collectedItemsRoot", collectedItemsRoot);
  fields.Required("itemCell", itemCell);
  fields.Required("countCell", countCell);
  fields.Required("emptyNote", emptyNote);
  fields.Action("ClosePanel", this, &LocationLosePanel::ClosePanel);
}

void LocationLosePanel::OnCreate() {
  PubSubManager::RegisterListener<GameLevelValueChangeEvent>({this, [this](auto&) { ShowGameLevel(); }}, true);
}

void LocationLosePanel::OnEnable() {
  ShowGameLevel();
  StartRoutine(GrantExperienceSoon());
}

void LocationLosePanel::ShowRoom(bool isCleared) {
  panelNameText->SetText(isCleared ? "World Cleared" : "Stage");
  // The number shown is one below the index and stops at 0: index 5 reads "4", and both 1 and 0
  // read "0".
  currentRoomIndexText->SetText(isCleared ? "MAX"
                                          : std::to_string(std::max(LocationManager::CurrentRoomIndex() - 1, 0)));
  currentLocationIndexText->SetText(fmt::format("loc. {}", LocationManager::CurrentLocationIndex()));
}

void LocationLosePanel::ShowGameLevel() { ShowAccountLevel(*currentGameLevelText, *currentGameLevelProgressImage); }

InventorySlot& LocationLosePanel::AddCell(const engine::Template& cellTemplate) {
  return engine::Instantiate(cellTemplate, collectedItemsRoot.Get()).Require<InventorySlot>();
}

void LocationLosePanel::ShowItem(const ItemReviewData& item) {
  // Each piece of equipment gets a cell of its own, while materials of one type share a cell.
  // Three items of the same material therefore make one entry in loadedItems.
  if (item.EquipmentSettings) return loadedItems.emplace_back(AddCell(*itemCell))->SetItemToSlot(item);
  const auto counting = std::ranges::find_if(
      loadedItems, [&](const auto& cell) { return cell->IsMaterial() && cell->MaterialType() == item.MaterialType; });
  const auto& cell = counting != loadedItems.end() ? *counting : loadedItems.emplace_back(AddCell(*countCell));
  cell->SetMaterialToSlot(item.MaterialType, 1);
}

void LocationLosePanel::ReportRun() const {
  // The session time is worked out before the event copies the attributes.
  PlayerLevelManager::CalculateSessionTime();
  GameCompleteEvent event{PlayerLevelManager::Attributes()};
  event.GameMode = "normal";
  event.ItemCount = int(loadedItems.size());
  PubSubManager::Publish(event);
}

void LocationLosePanel::Bank() const {
  GameCurrencyManager::Add(GameCurrencyManager::SessionCurrencyAmount());
  for (const ItemReviewData& item : *collectedItems.StoredItems) {
    if (item.EquipmentSettings) {
      InventoryManager::AddItemToInventory(item);
    } else {
      InventoryManager::AddMaterial(item.MaterialType, 1);
    }
  }
  // In the same commit, or the run could be resumed and banked again.
  PlayerLevelManager::ResetSavedProgress();
}

engine::Routine LocationLosePanel::GrantExperienceSoon() {
  co_await engine::RealSeconds{kExperienceDelay};
  GrantExperience();
}

void LocationLosePanel::GrantExperience() {
  // Taking the value out as it is read keeps a second call from paying again.
  if (const auto due = std::exchange(experienceDue, std::nullopt))
    GameLevelManager::IncrementCurrentExperienceValue(*due);
}

}  // namespace Scripts
