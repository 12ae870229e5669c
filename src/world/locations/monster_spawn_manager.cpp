/*
 * Builds the rooms from tables at start-up, then answers from them. Initialize loads the monsters
 * and the maps, then turns rows into waves and waves into rooms, each step looking things up in
 * what the earlier ones stored. All of it lives in one SpawnTables, reached through Self(). A
 * room's row gives both the waves, of which GetPresetLevelPresentData draws one, and the
 * multiplier that UpdateStatMultipulier copies out for later reads.
 */
#include "world/locations/monster_spawn_manager.h"

#include <algorithm>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/assets/split.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "engine/scene/state.h"
#include "framework/global_context.h"
#include "world/locations/table_cells.h"

namespace Scripts {
namespace {

using Brimsel::FlightRowData;

/// Only worlds 0 to 3 have a folder of maps.
constexpr int kWorldCount = 4;

struct SpawnTables {
  std::map<int, std::vector<RoomDataCell>> levelMonsterDictionary;
  /// A wave that cannot be played is kept empty, so that a later row cannot take its id.
  std::map<int, LevelPreset::Templates> monstersArray;
  std::vector<MonsterDataCell> allMonsterList;
  /// By world, then by level.
  std::map<int, std::vector<engine::Ref<engine::MapImage>>> allMapDataList;
  LevelPreset presetLevelPresent;
  float statMultipulier = 1;
};

SpawnTables& Self() { return engine::State<SpawnTables>(); }

/// "3,7,7" or "3,7,7,". None when a piece is no number.
std::optional<std::vector<int>> ParseList(const std::string& text) {
  std::vector<std::string> pieces = engine::Split(text, ',');
  if (pieces.back().empty()) pieces.pop_back();
  std::vector<int> numbers;
  for (const std::string& piece : pieces) {
    const std::optional<int> number = engine::ParseInt(piece);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

/// Empty when the row names no monster, or one that does not exist.
LevelPreset::Templates MonstersOf(const FlightRowData& row) {
  LevelPreset::Templates monsters;
  for (const int index : ParseList(OptionalCell<std::string>(row, "Monster_Array", {})).value_or(std::vector<int>{})) {
    const auto monster = std::ranges::find(Self().allMonsterList, index, &MonsterDataCell::MonsterIndex);
    // One unknown monster voids the whole wave: 3,99,7 without a monster 99 gives an empty list,
    // not two monsters.
    if (monster == Self().allMonsterList.end()) return {};
    monsters.push_back(monster->MonsterTemplate);
  }
  return monsters;
}

// The reasons are string literals, so the returned view stays valid after the call.
std::string_view AddWave(const FlightRowData& row) {
  const std::optional<int> id = engine::ParseInt(row.Key);
  if (!id) return "its key is no number";
  const auto [wave, isNew] = Self().monstersArray.try_emplace(*id, MonstersOf(row));
  // The first row with an id wins. A repeat is dropped without a warning, even when the first was
  // left empty.
  return isNew && wave->second.empty() ? "it is no list of known monsters" : "";
}

bool IsPlayable(int waveId) {
  const auto wave = Self().monstersArray.find(waveId);
  return wave != Self().monstersArray.end() && !wave->second.empty();
}

std::string_view AddRoom(const FlightRowData& row) {
  const std::optional<int> world = engine::ParseInt(OptionalCell<std::string>(row, "World", {}));
  if (!world) return "it names no world";
  const int room = OptionalCell(row, "Room", 0);
  const auto maps = Self().allMapDataList.find(*world);
  // Room is used as the position among the world's maps: with 12 maps, 0 to 11 pass. This is what
  // lets the later draw fetch the map with at().
  if (maps == Self().allMapDataList.end() || room < 0 || room >= std::ssize(maps->second)) return "it has no map";
  const auto waves = ParseList(OptionalCell<std::string>(row, "Waves", {}));
  // An empty list passes this test, so a room can be stored with a multiplier but no waves;
  // HasWaves then answers no for it.
  if (!waves || !std::ranges::all_of(*waves, IsPlayable)) return "its waves are no list of known waves";
  Self().levelMonsterDictionary[*world].push_back(
      {room, *waves, OptionalCell(row, "StatMultiplier", 1.0f, Brimsel::FlightRanges::LASTING_MULTIPLIER)});
  return {};
}

/// `add` answers why it left a row out, or nothing.
void ReadTable(std::string_view name, std::string_view (*add)(const FlightRowData&)) {
  const Brimsel::FlightTableData* table = Brimsel::GlobalContext::Flight().GetFlightTableData(name);
  // Without WorldConfig no room is known, so HasWaves answers no and the multiplier stays 1.
  if (!table) return;
  for (const FlightRowData& row : *table) {
    const std::string_view problem = add(row);
    if (!problem.empty()) engine::Log::Warning("Row {} of {} is skipped: {}", row.Key, name, problem);
  }
}

const RoomDataCell* FindRoom(int worldIndex, int roomIndex) {
  const auto world = Self().levelMonsterDictionary.find(worldIndex);
  if (world == Self().levelMonsterDictionary.end()) return nullptr;
  // Rows for the same room are all stored, but the first one read is the one found.
  const auto room = std::ranges::find(world->second, roomIndex, &RoomDataCell::roomIndex);
  return room == world->second.end() ? nullptr : &*room;
}

}  // namespace

void MonsterSpawnManager::Initialize() {
  Self().allMonsterList =
      engine::Assets::Load<MonsterSpawnSetting>("MonsterSpawnSetting/MonsterSpawnSetting").AllMonsterSettingList();
  for (int world = 0; world < kWorldCount; ++world) {
    Self().allMapDataList[world] = engine::Assets::LoadAll<engine::MapImage>(fmt::format("Location World {}", world));
  }
  // Waves come before rooms, because AddRoom accepts only waves that are already stored.
  ReadTable("MonsterArray", AddWave);
  ReadTable("WorldConfig", AddRoom);
}

bool MonsterSpawnManager::HasWaves(int worldIndex, int levelIndex) {
  const RoomDataCell* room = FindRoom(worldIndex, levelIndex);
  return room && !room->randomArrays.empty();
}

const LevelPreset& MonsterSpawnManager::GetPresetLevelPresentData(int worldIndex, int levelIndex) {
  SpawnTables& self = Self();
  // Cleared first, so that a level without waves does not answer with the wave of the call before.
  self.presetLevelPresent.ClearData();
  if (HasWaves(worldIndex, levelIndex)) {
    const std::vector<int>& waves = FindRoom(worldIndex, levelIndex)->randomArrays;
    // Drawn anew at each call. An id listed twice has two places in the draw: in 3,3,5 wave 3
    // holds two of three.
    const int wave = waves[engine::Random::Range(0, int(waves.size()))];
    self.presetLevelPresent.SetData(self.allMapDataList.at(worldIndex).at(levelIndex), self.monstersArray.at(wave));
  }
  return self.presetLevelPresent;
}

void MonsterSpawnManager::UpdateStatMultipulier(int worldIndex, int roomIndex) {
  const RoomDataCell* room = FindRoom(worldIndex, roomIndex);
  // A room without a row goes back to 1; otherwise the last room's multiplier would carry over.
  Self().statMultipulier = room ? room->statMultipulier : 1;
}

float MonsterSpawnManager::StatMultipulier() { return Self().statMultipulier; }

const std::map<int, std::vector<RoomDataCell>>& MonsterSpawnManager::LevelMonsterDictionary() {
  return Self().levelMonsterDictionary;
}

const std::vector<MonsterDataCell>& MonsterSpawnManager::AllMonsterList() { return Self().allMonsterList; }

}  // namespace Scripts
