/*
 * Keeps the two public multipliers in line with the chosen difficulty and the selected world.
 * Initialize first fills the settings from the remote table and loads the saved choice, then
 * registers for two events. A DifficultyEvent changes and saves the choice, a LocationChangeEvent
 * only brings another world, and both end in TakeMultipliers.
 */
#include "world/locations/game_difficulty_manager.h"

#include <algorithm>

#include "core/events/pub_sub_manager.h"
#include "engine/storage/save_file.h"
#include "framework/global_context.h"
#include "world/locations/location_events.h"
#include "world/locations/location_preset.h"
#include "world/locations/table_cells.h"

namespace Scripts {
namespace {

constexpr std::string_view kDifficultyKey = "DIFFICULTY_TYPE";

}  // namespace

void GameDifficultyManager::Initialize() {
  InitData();
  currentDifficultyType = engine::SaveFile::Load(kDifficultyKey, DifficultyType::NormalMode);
  PubSubManager::RegisterListener<DifficultyEvent>({this, &GameDifficultyManager::SetDifficultyTypeData}, false);
  PubSubManager::RegisterListener<LocationChangeEvent>({this, &GameDifficultyManager::OnLocationChange}, false);
}

void GameDifficultyManager::InitData() {
  const Brimsel::FlightTableData* table = Brimsel::GlobalContext::Flight().GetFlightTableData("DifficultySetting");
  // Without the table the settings stay empty, and each lookup falls back to multipliers of 1.
  if (!table) return;
  for (const Brimsel::FlightRowData& row : *table) {
    const int world = OptionalCell(row, "WorldIndex", 0);
    const auto type = DifficultyType(OptionalCell(row, "DifficultyType", 0));
    // The first row for a world and difficulty wins; later duplicates are skipped.
    if (FindCell(world, type)) continue;
    difficultySetting[world].push_back(
        {type, OptionalCell(row, "AttackMultipulier", 1.0f, Brimsel::FlightRanges::LASTING_MULTIPLIER),
         OptionalCell(row, "HealthMultipulier", 1.0f, Brimsel::FlightRanges::LASTING_MULTIPLIER)});
  }
}

// Null when the world or the difficulty has no row. The pointer leads into the world's vector, so
// it must not be kept while rows are still being added.
const DifficultySettingCell* GameDifficultyManager::FindCell(int worldIndex, DifficultyType type) const {
  const auto world = difficultySetting.find(worldIndex);
  if (world == difficultySetting.end()) return nullptr;
  const auto cell = std::ranges::find(world->second, type, &DifficultySettingCell::difficultyType);
  return cell == world->second.end() ? nullptr : &*cell;
}

void GameDifficultyManager::SetDifficultyTypeData(const DifficultyEvent& event) {
  currentDifficultyType = event.type;
  engine::SaveFile::Save(kDifficultyKey, event.type);
  // The world comes from the event, not from the location that is selected at the moment.
  TakeMultipliers(event.WorldIndex);
}

void GameDifficultyManager::OnLocationChange(const LocationChangeEvent& event) {
  TakeMultipliers(event.CurrentLocation->LocationIndex());
}

// A missing cell resets both numbers to 1. After a world with an attack multiplier of 1.5, one
// without a row gives 1 again instead of keeping 1.5.
void GameDifficultyManager::TakeMultipliers(int worldIndex) {
  const DifficultySettingCell* cell = FindCell(worldIndex, currentDifficultyType);
  DifficultyMultipulier_ATK = cell ? cell->attackMultipulier : 1;
  DifficultyMultipulier_HP = cell ? cell->healthMultipulier : 1;
}

}  // namespace Scripts
